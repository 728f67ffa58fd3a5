// A database of the host. Failing calls set the error information to their cause.
#pragma once

#include <string_view>

#include "hostapi/document.h"
#include "platform/com/bstr.h"
#include "platform/storage.h"

namespace plover {

inline constexpr std::string_view kDatabaseExtension = ".VQD";

// Answers IComDatabase and IPersistStorage before it is opened.
inline constexpr CLSID CLSID_ComDatabase = Guid("{1CF3D219-CFDD-4199-A571-60F0F404653B}");

// A cursor over the records of a database. It answers INativeDataAccess.
struct IRecordSet : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{31A9D787-C129-4712-AB96-39191C1CE217}");

  // Makes the set hold all records of the database again.
  virtual HRESULT Reset() = 0;
  // Goes to the first of them.
  virtual HRESULT ToFirst() = 0;
};

// An open database also answers IPersistStorage, INativeDataAccess and the interfaces of
// database_services.h. Changes reach its file when it is saved, all of them or none.
struct IComDatabase : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{8FB9994E-F6B2-49D9-ACBF-E18FA4036B01}");

  // The field whose total the host shows; empty for none.
  virtual HRESULT get_ControlAmountField(BSTR* field) = 0;
  virtual HRESULT put_ControlAmountField(const BSTR& field) = 0;
  // The number of records.
  virtual HRESULT get_Count(int32_t* count) = 0;
  // A record set for `control`, the task that reads it.
  virtual HRESULT CreateRecordSet(IUnknown* control, ComPtr<IRecordSet>* records) = 0;
  // The folder in which relative file names are looked for.
  virtual HRESULT SetWorkingPath(const BSTR& folder) = 0;
  // The root storage. Committing it saves the database.
  virtual HRESULT GetTopStorage(ComPtr<IStorage>* storage) = 0;
  // An object that answers IDatabaseHistory.
  virtual HRESULT GetIDatabaseHistory(ComPtr<IUnknown>* history) = 0;
  // The absolute path of the file.
  virtual HRESULT get_PathName(BSTR* path) = 0;
  // Makes this object stand for an existing file.
  virtual HRESULT OpenVQD(const BSTR& file) = 0;
  // Creates a database without fields; never replaces a file, and leaves none when it fails.
  // Committing `storage` finishes it. Let go before that, it stays behind as a file that nobody
  // can open, for the caller to delete.
  virtual HRESULT CreateOutputDatabase(const BSTR& path, ComPtr<IStorage>* storage,
                                       ComPtr<IComDatabase>* database) = 0;
  // The document behind the database.
  virtual HRESULT GetIOrdoMergedDocument(ComPtr<IOrdoMergedDocument>* document) = 0;
  // Names the control amount field of an output database before its fields are final.
  virtual HRESULT put__PreSetControlAmountFieldForFieldStats(const BSTR& field) = 0;
};

}  // namespace plover
