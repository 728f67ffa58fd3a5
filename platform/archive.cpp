/*
 * Moves strings, lists, objects and raw bytes between memory and a stream, in the direction that
 * the archive's mode sets. StreamBstr handles the form of a single string, and Archive adds the
 * status that stops all later transfers. Text in UTF-8 passes through a BSTR, so both kinds of
 * string have one form in the stream. Reads go through ReadExactly, which turns a short read into
 * a failure.
 */
#include "platform/archive.h"

namespace plover {
namespace {

HRESULT ReadExactly(IStream& stream, std::span<std::byte> buffer) {
  size_t bytes_read = 0;
  // A stream may report success and yet deliver less: with 3 bytes left, a read of 4 ends here as
  // E_FAIL.
  RETURN_IF_FAILED(stream.Read(buffer, &bytes_read));
  return bytes_read == buffer.size() ? S_OK : E_FAIL;
}

HRESULT CountRemainingBytes(IStream& stream, uint64_t* remaining) {
  uint64_t here = 0;
  uint64_t end = 0;
  RETURN_IF_FAILED(stream.Seek(0, SeekOrigin::kCurrent, &here));
  RETURN_IF_FAILED(stream.Seek(0, SeekOrigin::kEnd, &end));
  *remaining = end - here;
  // Measuring moved the position to the end, so it is put back for the read that follows.
  return stream.Seek(static_cast<int64_t>(here), SeekOrigin::kBegin, nullptr);
}

// The count comes from a file, so it is checked before anything is allocated for it.
HRESULT ReadCharacters(IStream& stream, uint32_t byte_count, BSTR* text) {
  uint64_t remaining = 0;
  RETURN_IF_FAILED(CountRemainingBytes(stream, &remaining));
  if (byte_count % sizeof(char16_t) != 0 || byte_count > remaining) return E_FAIL;

  std::u16string units(byte_count / sizeof(char16_t), u'\0');
  RETURN_IF_FAILED(ReadExactly(stream, std::as_writable_bytes(std::span(units))));
  // Drops the terminator. There is at least one unit, as Read handles a count of 0 itself and odd
  // counts are refused above. A count of 10 gives 5 units and a text of 4; a count of 2 gives an
  // empty string that is not null.
  units.pop_back();
  return CopyOut(text, BSTR(std::move(units)));
}

}  // namespace

HRESULT StreamBstr::Read(IStream* stream, BSTR* text) {
  if (!stream || !text) return E_INVALIDARG;
  *text = BSTR();
  uint32_t byte_count = 0;
  RETURN_IF_FAILED(ReadExactly(*stream, std::as_writable_bytes(std::span(&byte_count, 1))));
  if (byte_count == 0) return S_OK;

  const HRESULT status = ReadCharacters(*stream, byte_count, text);
  // After a refused count the position is just behind its four bytes, so this step back leaves the
  // stream where it was before the call. The result of the seek is ignored to keep the first
  // failure.
  if (Failed(status)) stream->Seek(-int64_t{sizeof byte_count}, SeekOrigin::kCurrent, nullptr);
  return status;
}

HRESULT StreamBstr::Write(IStream* stream, const BSTR& text) {
  if (!stream) return E_INVALIDARG;
  // The string behind the view has a terminator, which is written with it.
  const auto characters =
      std::as_bytes(std::span(text.Units().data(), text.IsNull() ? 0 : text.Units().size() + 1));
  // Null gives 0 and no characters. An empty string gives 2, for its terminator alone, and so
  // differs from null when read back.
  const auto byte_count = static_cast<uint32_t>(characters.size());
  RETURN_IF_FAILED(stream->Write(std::as_bytes(std::span(&byte_count, 1))));
  return characters.empty() ? S_OK : stream->Write(characters);
}

void Archive::TransferList(std::vector<std::string>& list) {
  auto count = static_cast<int32_t>(list.size());
  Transfer(count);
  if (!IsLoading()) {
    for (std::string& text : list) Transfer(text);
    return;
  }
  // A failed read of the count leaves the list's old size in it, so ok() is what stops the loop
  // then. A negative count adds nothing.
  for (int32_t i = 0; i < count && ok(); ++i) {
    std::string text;
    Transfer(text);
    if (ok()) list.push_back(std::move(text));
  }
}

void Archive::TransferObject(IUnknown* object, bool clear_dirty) {
  ComPtr<IPersistStream> persistent;
  // Check keeps an earlier failure even if this query succeeds, so the object is not asked to move
  // anything after one.
  Check(Query(object, &persistent));
  if (!ok()) return;
  status_ = IsLoading() ? persistent->Load(&stream_) : persistent->Save(&stream_, clear_dirty);
}

std::string_view Archive::ErrorMessage() const {
  if (ok()) return {};
  if (!IsLoading()) return "Die Daten können nicht geschrieben werden.";
  return status_ == E_FAIL ? "Die gespeicherten Daten enden vorzeitig."
                           : "Die gespeicherten Daten können nicht gelesen werden.";
}

void Archive::TransferOne(BSTR& text) {
  if (!ok()) return;
  status_ = IsLoading() ? StreamBstr::Read(&stream_, &text) : StreamBstr::Write(&stream_, text);
}

void Archive::TransferOne(std::string& text) {
  if (!ok()) return;
  BSTR wide(text);
  TransferOne(wide);
  // A string that is null in the stream, or fails to load, becomes an empty one here.
  if (IsLoading()) text = wide.ToUtf8();
}

void Archive::TransferBytes(std::span<std::byte> bytes) {
  if (ok()) status_ = IsLoading() ? ReadExactly(stream_, bytes) : stream_.Write(bytes);
}

}  // namespace plover
