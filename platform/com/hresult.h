// Statuses. Every operation that can fail returns one; nothing is thrown across an interface.
#pragma once

#include <cstdint>

namespace plover {

using HRESULT = int32_t;

constexpr HRESULT MakeHResult(uint32_t bits) { return static_cast<HRESULT>(bits); }
constexpr bool Succeeded(HRESULT status) { return status >= 0; }
constexpr bool Failed(HRESULT status) { return status < 0; }
constexpr uint16_t LowWord(HRESULT status) { return static_cast<uint16_t>(status); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;

inline constexpr HRESULT E_PENDING = MakeHResult(0x8000000A);
inline constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeHResult(0x80004003);
inline constexpr HRESULT E_ABORT = MakeHResult(0x80004004);
inline constexpr HRESULT E_FAIL = MakeHResult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeHResult(0x8000FFFF);

// Errors of the operating system: the low word is the system's error number.
inline constexpr HRESULT E_FILENOTFOUND = MakeHResult(0x80070002);
inline constexpr HRESULT E_PATHNOTFOUND = MakeHResult(0x80070003);
inline constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005);
inline constexpr HRESULT E_INVALIDDATA = MakeHResult(0x8007000D);
inline constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000E);
inline constexpr HRESULT E_WRITEFAULT = MakeHResult(0x8007001D);
inline constexpr HRESULT E_READFAULT = MakeHResult(0x8007001E);
inline constexpr HRESULT E_SHARINGVIOLATION = MakeHResult(0x80070020);
inline constexpr HRESULT E_FILEEXISTS = MakeHResult(0x80070050);
inline constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057);
inline constexpr HRESULT E_DISKFULL = MakeHResult(0x80070070);

inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHResult(0x80020003);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHResult(0x80020006);
inline constexpr HRESULT DISP_E_EXCEPTION = MakeHResult(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = MakeHResult(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = MakeHResult(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHResult(0x8002000E);

inline constexpr HRESULT STG_E_FILENOTFOUND = MakeHResult(0x80030002);
inline constexpr HRESULT STG_E_ACCESSDENIED = MakeHResult(0x80030005);
inline constexpr HRESULT STG_E_SEEKERROR = MakeHResult(0x80030019);
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = MakeHResult(0x80030050);

inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHResult(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = MakeHResult(0x800401F3);
inline constexpr HRESULT CO_E_DLLNOTFOUND = MakeHResult(0x800401F8);
inline constexpr HRESULT CO_E_ERRORINDLL = MakeHResult(0x800401F9);

}  // namespace plover

// Leaves the calling function with the status of `expression` when that is a failure.
#define RETURN_IF_FAILED(...)                                                               \
  do {                                                                                      \
    if (const ::plover::HRESULT step_status = (__VA_ARGS__); ::plover::Failed(step_status)) \
      return step_status;                                                                   \
  } while (false)
