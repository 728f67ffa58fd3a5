#pragma once

#include "framework/class_info.h"
#include "framework/registration.h"
#include "platform/com/class_table.h"

namespace plover {

// The two classes that a plug-in serves: its task and its result.
class clTaskModule {
 public:
  // Each class has a member `kClass`, its ClassInfo.
  template <class Task, class Result>
  static clTaskModule Serving() {
    return {{Task::kClass, &ClassFactoryOf<Task>}, {Result::kClass, &ClassFactoryOf<Result>}};
  }

  HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** object) const;
  HRESULT UpdateRegistry(Registration action) const;

 private:
  struct ServedClass {
    const ClassInfo& info;
    ComPtr<IClassFactory> (*make_factory)();
  };

  clTaskModule(ServedClass task, ServedClass result) : task_(task), result_(result) {}

  ServedClass task_;
  ServedClass result_;
};

// Defined once by every plug-in, and called when the plug-in is loaded: it does what the plug-in
// needs done at its start and says what it serves.
clTaskModule InitInstance();

}  // namespace plover
