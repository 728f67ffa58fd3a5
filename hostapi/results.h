// What the host asks of a result object.
#pragma once

#include "hostapi/app_error_info.h"
#include "hostapi/database.h"

namespace plover {

struct IResults : Extends<IAppErrorInfo> {
  static constexpr IID kIid = Guid("{5CA7C272-87F1-41A4-86F8-5EC5D3C94F67}");
  static const TypeInfo& Type();

  // The ProgID of the viewer. A viewer takes the result as its property "TaskObject".
  virtual HRESULT get_ResultsControlProgID(BSTR* prog_id) = 0;
  virtual HRESULT get_ResultName(BSTR* name) = 0;
  // Ties the result to its database. A result that was loaded has none until this is called.
  virtual HRESULT AttachDatabase(IComDatabase* database) = 0;
  // The object that is told of created files (client_site.h).
  virtual HRESULT SetClientSite(IUnknown* site) = 0;
  virtual HRESULT GetClientSite(ComPtr<IUnknown>* site) = 0;
  // The file name of the database, without its folder.
  virtual HRESULT get_DatabaseName(BSTR* name) = 0;
  // Names the result, with a number added when a result of the attached database has that name.
  virtual HRESULT SetResultName2(const BSTR& name) = 0;
  // The id that the result gets when it is first saved; a failure before.
  virtual HRESULT get_ResultID(BSTR* id) = 0;
  virtual HRESULT put_ResultID(const BSTR& id) = 0;
  // The equation that the analysed records had to meet.
  virtual HRESULT get_Criteria(BSTR* criteria) = 0;
  virtual HRESULT put_Criteria(const BSTR& criteria) = 0;
  // The host's task queue; S_FALSE when none was set.
  virtual HRESULT SetTaskPusher(IUnknown* pusher) = 0;
  virtual HRESULT GetTaskPusher(ComPtr<IUnknown>* pusher) = 0;
};

}  // namespace plover
