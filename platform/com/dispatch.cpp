/*
 * Resolves names and ids to table members and calls them. InvokeByName asks the object for an id
 * and hands it back to the object's Invoke; TypeInfo does both lookups on its tables through
 * FindMember.
 */
#include "platform/com/dispatch.h"

#include <algorithm>

#include "platform/com/type_info.h"
#include "platform/text.h"

namespace plover {
namespace {

template <class Matches>
const DispatchMember* FindMember(const TypeInfo* type, Matches matches) {
  // The derived table comes before its base, so the first match wins over one further down.
  for (; type; type = type->base) {
    const auto member = std::ranges::find_if(type->members, matches);
    if (member != type->members.end()) return &*member;
  }
  return nullptr;
}

}  // namespace

HRESULT TypeInfo::GetIDsOfNames(std::string_view name, DISPID* id) const {
  const DispatchMember* member = FindMember(this, [&](const DispatchMember& candidate) {
    return EqualsIgnoringCase(candidate.name, name);
  });
  return member ? CopyOut(id, member->id) : DISP_E_UNKNOWNNAME;
}

HRESULT TypeInfo::Invoke(IDispatch& object, DISPID id, InvokeKind kind,
                         std::span<const VARIANT> arguments, VARIANT* result) const {
  const DispatchMember* member =
      FindMember(this, [&](const DispatchMember& candidate) { return candidate.id == id; });
  if (!member) return DISP_E_MEMBERNOTFOUND;
  const DispatchMember::Thunk thunk = kind == InvokeKind::kPut ? member->put : member->call;
  // A member can exist without supporting this kind of call, and that gives the same status as an
  // unknown id.
  if (!thunk) return DISP_E_MEMBERNOTFOUND;
  // Cleared before the call, so no old value remains if the member fails or gives none.
  if (result) *result = std::monostate{};
  return thunk(object, arguments, result);
}

HRESULT InvokeByName(IDispatch& object, std::string_view name, InvokeKind kind,
                     std::span<const VARIANT> arguments, VARIANT* result) {
  DISPID id = 0;
  RETURN_IF_FAILED(object.GetIDsOfNames(name, &id));
  return object.Invoke(id, kind, arguments, result);
}

}  // namespace plover
