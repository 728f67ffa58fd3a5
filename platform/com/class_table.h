// Creating objects by class id.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/com/object.h"

namespace plover {

struct IClassFactory : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{2FCC7B80-44D6-443C-B171-196D1CFE113A}");

  // Makes a new object of the class.
  virtual HRESULT CreateInstance(ComPtr<IUnknown>* object) = 0;
};

// A class object that makes its objects with `create`.
template <class Create>
ComPtr<IClassFactory> MakeClassFactory(Create create) {
  struct Factory : Implements<IClassFactory> {
    explicit Factory(Create function) : create(std::move(function)) {}
    HRESULT CreateInstance(ComPtr<IUnknown>* object) override { return create(object); }
    Create create;
  };
  return MakeObject<Factory>(std::move(create));
}

// The class object of `Class`. Each object is constructed from copies of `arguments`.
template <class Class, class... Arguments>
ComPtr<IClassFactory> ClassFactoryOf(Arguments... arguments) {
  return MakeClassFactory([=](ComPtr<IUnknown>* object) {
    ComPtr<Class> made;
    RETURN_IF_FAILED(CreateObject(&made, arguments...));
    return Query(made, object);
  });
}

// Offers a class to the whole process for as long as it lives. The latest offer of a class id
// hides earlier ones and the registry; a null factory hides the class altogether.
class ClassRegistration {
 public:
  ClassRegistration(const CLSID& clsid, ComPtr<IClassFactory> factory);
  ClassRegistration(const ClassRegistration&) = delete;
  ClassRegistration& operator=(const ClassRegistration&) = delete;
  ~ClassRegistration();

  const CLSID& clsid() const { return clsid_; }
  const ComPtr<IClassFactory>& factory() const { return factory_; }

 private:
  CLSID clsid_;
  ComPtr<IClassFactory> factory_;
};

// The class object of an offered class, or of one whose library the registry names.
HRESULT CoGetClassObject(const CLSID& clsid, ComPtr<IClassFactory>* factory);

// The class id that the registry holds for a ProgID; CO_E_CLASSSTRING when it holds none.
HRESULT CLSIDFromProgID(std::string_view prog_id, CLSID* clsid);

template <class Interface>
HRESULT CreateInstance(IClassFactory& factory, ComPtr<Interface>* object) {
  ComPtr<IUnknown> made;
  RETURN_IF_FAILED(factory.CreateInstance(&made));
  return Query(made, object);
}

template <class Interface>
HRESULT CoCreateInstance(const CLSID& clsid, ComPtr<Interface>* object) {
  ComPtr<IClassFactory> factory;
  RETURN_IF_FAILED(CoGetClassObject(clsid, &factory));
  return CreateInstance(*factory, object);
}

template <class Interface>
HRESULT CoCreateInstance(std::string_view prog_id, ComPtr<Interface>* object) {
  CLSID clsid;
  RETURN_IF_FAILED(CLSIDFromProgID(prog_id, &clsid));
  return CoCreateInstance(clsid, object);
}

}  // namespace plover
