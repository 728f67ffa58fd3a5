/*
 * Exercises the object model with one small class, from reference counting to creation through the
 * registry. Counter is called directly by pointer, by member name with converted arguments, and
 * through the class table. The registrations in the class table end with their scope, so the
 * registry test at the end finds no factory there and has to follow the registry keys to a
 * library.
 */
#include "platform/com/class_table.h"
#include "platform/com/type_info.h"
#include "platform/library.h"
#include "platform/registry.h"
#include "platform/storage.h"
#include "tests/support/status.h"

namespace plover {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr CLSID CLSID_Counter = Guid("{625BBAF8-DA23-4C17-A295-F61475AA872B}");

struct ICounter : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{192DF2E0-53CE-44A7-ADE0-434C3DBC4B39}");
  static const TypeInfo& Type() {
    // Built on the first call and shared afterwards. The class is complete inside this body, so
    // methods declared further down can be named here.
    static const TypeInfo type{{
        Property<&ICounter::get_Value, &ICounter::put_Value>(1, "Value"),
        Method<&ICounter::Label>(2, "Label"),
    }};
    return type;
  }

  virtual HRESULT get_Value(uint32_t* value) = 0;
  virtual HRESULT put_Value(uint32_t value) = 0;
  virtual HRESULT Label(const BSTR& prefix, int32_t offset, BSTR* label) = 0;
};

class Counter : public Implements<IDispatchImpl<ICounter>, IPersist> {
 public:
  HRESULT get_Value(uint32_t* value) override { return CopyOut(value, value_); }
  HRESULT put_Value(uint32_t value) override { return CopyIn(value_, value); }
  HRESULT Label(const BSTR& prefix, int32_t offset, BSTR* label) override {
    // Widened before adding, because a negative offset would otherwise become unsigned: 0 plus -1
    // would give 4294967295.
    return CopyOut(label, prefix.ToUtf8() + std::to_string(int64_t{value_} + offset));
  }
  HRESULT GetClassID(CLSID* clsid) override { return CopyOut(clsid, CLSID_Counter); }

 private:
  uint32_t value_ = 0;
};

TEST(Object, HasOneIdentityAndLivesUntilItsLastReferenceGoes) {
  // Compared relative to this value, since other objects may be alive.
  const int32_t objects_before = module_lock_count;
  ComPtr<IPersist> persist = MakeObject<Counter>();
  ComPtr<IDispatch> dispatch = As<IDispatch>(persist);
  ASSERT_TRUE(dispatch);
  // Pointers to different interfaces of an object may differ; identity is decided by comparing
  // IUnknown.
  EXPECT_EQ(As<IUnknown>(persist), As<IUnknown>(dispatch));
  EXPECT_FALSE(As<IPersistStream>(dispatch));

  persist = nullptr;
  EXPECT_EQ(module_lock_count, objects_before + 1);
  dispatch = nullptr;
  EXPECT_EQ(module_lock_count, objects_before);
}

TEST(Dispatch, ConvertsArgumentsAndRefusesWhatDoesNotFit) {
  const auto counter = MakeObject<Counter>();
  ASSERT_OK(PutByName(*counter, "VALUE", BSTR("42")));
  BSTR label;
  // The 7 becomes the text prefix and true becomes -1, so the label is "7" followed by 42 - 1.
  ASSERT_OK(GetByName(*counter, "label", &label, {7, true}));
  EXPECT_EQ(label, "741");

  EXPECT_STATUS(PutByName(*counter, "Value", -1), DISP_E_OVERFLOW);
  EXPECT_STATUS(PutByName(*counter, "Value", BSTR("many")), DISP_E_TYPEMISMATCH);
  EXPECT_STATUS(PutByName(*counter, "Label", 1), DISP_E_MEMBERNOTFOUND);
  EXPECT_STATUS(PutByName(*counter, "Colour", 1), DISP_E_UNKNOWNNAME);
  EXPECT_STATUS(GetByName(*counter, "Label", &label, {1}), DISP_E_BADPARAMCOUNT);
}

TEST(ClassTable, TheLatestOfferOfAClassHolds) {
  ComPtr<ICounter> counter;
  EXPECT_STATUS(CoCreateInstance(CLSID_Counter, &counter), REGDB_E_CLASSNOTREG);
  const ClassRegistration offer(CLSID_Counter, ClassFactoryOf<Counter>());
  {
    // A later offer without a factory hides the earlier one until this scope ends.
    const ClassRegistration hidden(CLSID_Counter, nullptr);
    EXPECT_STATUS(CoCreateInstance(CLSID_Counter, &counter), REGDB_E_CLASSNOTREG);
  }
  EXPECT_OK(CoCreateInstance(CLSID_Counter, &counter));
}

TEST(Registry, AScriptLeadsToTheLibraryAndCanBeUndone) {
  const std::string id = StringFromGuid(CLSID_Counter);
  const std::string class_key = registry::ClassesKey("CLSID\\" + id);
  const registry::Script script{
      {registry::ClassesKey("Test.Counter")},
      {registry::ClassesKey("Test.Counter\\CLSID"), {{"", id}}},
      {class_key},
      {class_key + "\\InprocServer32", {{"", std::string(registry::kModulePlaceholder)}}},
  };
  registry::RegisterScript(script, "/nowhere/Counter.so");
  EXPECT_THAT(registry::SubKeys(class_key + '\\'), ElementsAre("InprocServer32"));

  ComPtr<ICounter> counter;
  // The lookup goes from the name, in any case, to the class id and on to the library path. The
  // error names that path, which proves that the whole chain was followed.
  EXPECT_STATUS(CoCreateInstance("test.COUNTER", &counter), CO_E_DLLNOTFOUND);
  EXPECT_THAT(test::TakeErrorText(), HasSubstr("/nowhere/Counter.so"));

  registry::UnregisterScript(script);
  EXPECT_FALSE(registry::KeyExists(class_key));
  EXPECT_STATUS(CoCreateInstance("Test.Counter", &counter), CO_E_CLASSSTRING);
}

}  // namespace
}  // namespace plover
