/*
 * Loads the three analysis plug-ins as shared libraries and checks what a host sees of them:
 * exported functions, registry entries, menus, toolbars, dispatch ids and the answer to whether
 * they can be unloaded. The table kPlugIns holds the expected texts, and each test of PlugInTest
 * runs once for every row. SetUp loads the library of the row and looks up the class of its task,
 * which the tests then use to find registry keys. Since the other plug-ins are loaded too, a test
 * also shows that one library does not answer for or remove the entries of another.
 */
#include <cstdio>
#include <sstream>

#include "hostapi/net_task.h"
#include "hostapi/task_key.h"
#include "platform/com/class_table.h"
#include "platform/library.h"
#include "platform/registry.h"
#include "tests/tasks/task_fixture.h"

namespace plover::test {
namespace {

using registry::ClassesKey;
using registry::ReadDword;
using registry::ReadString;
using testing::ElementsAre;

// One row of the table below. Without a script_name the registry must have no such value at all,
// which is different from an empty one.
struct Expected {
  host::TaskKind kind;
  std::string name;
  std::string result_class;
  std::string display_name;
  std::string menu_item;
  uint32_t toolbar_order;
  std::optional<std::string> script_name;
  std::string viewer;
  // In the order of their dispatch ids, which start at 1.
  std::string task_members;
  std::string result_members;
};

// GoogleTest calls this to print a parameter, and the suite at the end of the file takes its test
// names from it. The name must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.name; }

// The order of the member names is part of the expectation. A name added in the middle raises the
// id of each one after it, which breaks callers that have stored the old numbers, so new members
// belong at the end.
const Expected kPlugIns[] = {
    {kTrendTask, "PloverTrendAnalysis", "PloverTrendAnalysisResultCtrl", "Trendanalyse",
     "&Trendanalyse, 20", 13, std::nullopt,
     "PloverTrendAnalysisResult.dll#Ordo.Results.PloverTrendAnalysisResult.TrendAnalysisFrame",
     "Run Validate PerformTask TrendField GenerateForecast ForecastStartValue ForecastNumber "
     "TimeScale CalendarValue ClockValue TimeScaleStartValue TimeScaleIncrement CreateResult "
     "ResultName CreateDB OutputDBName RefField AuditUnitField AddAuditUnit CreateForecastDB "
     "CreateMAPEDB CreateAnyDB GenerateForecasts TimeScaleStartAndIncrement UniqueFileName",
     "GetForecastInfo TimeScale CalendarInfo ClockInfo TimeStartIncrementInfo TrendLineInfo "
     "ForecastsLineInfo RealDataColl RealDataInfo IsGenerateForecasts fieldName "
     "RefFieldsRealDataColl RefFieldName IsAuditingSelField AuditFieldName IsAuditingAllUnits "
     "AddAuditUnit GetAuditUnitObjectColl AuditUnitNamesColl DecimalLength ExtractRecord"},
    {kTimeSeriesTask, "PloverTimeSeries", "PloverTimeSeriesResultCtrl", "Zeitreihen", "&Zeitreihen",
     14, "TimeSeriesAnalysisTask",
     "PloverTimeSeriesResult.dll#Ordo.Results.PloverTimeSeriesResult.TimeSeriesFrame",
     "Run Validate PerformTask TimeSeriesField GenerateForecast ForecastNumber TimeScale "
     "CalendarValue ClockValue TimeScaleStartValue TimeScaleIncrement CreateResult ResultName "
     "CreateDB OutputDBName AuditUnitField AddAuditUnit SeasonalLength CreateForecastDB "
     "CreateMAPEDB CreateAnyDB GenerateForecasts TimeScaleStartAndIncrement UniqueFileName",
     "GetObjectColl TimeScale CalendarInfo ClockInfo IsGenerateForecasts fieldName "
     "IsAuditingSelField AuditUnitField IsAuditingAllUnits SeasonalLength AddAuditUnit "
     "GetAuditUnitObjectColl ForecastNum TimeStartValue TimeIncrementValue MAPE DecimalLength "
     "ExtractRecord"},
    {kCorrelationTask, "PloverCorrelation", "PloverCorrResultCtrl", "Korrelation",
     "&Korrelation, 10", 12, std::nullopt,
     "PloverCorrelationResult.dll#Ordo.Results.PloverCorrelationResult.CorrelationsFrame",
     "Run Validate PerformTask ResultName AddFieldForCorrelation AuditUnitField AddAuditUnit "
     "CreateResult CreateDB OutputDBName",
     "GetCorrelationFieldNames GetCorrelationValues DBFileName SelectAuditField GetAddAuditUnits "
     "AuditAllUnits"},
};

// Counts up from 1 along the names, so the second name must have id 2. If a name is unknown, id
// stays 0 and the comparison fails as well. Members beyond the end of the list go unnoticed.
void ExpectDispatchIds(IDispatch& object, const std::string& members) {
  std::istringstream names(members);
  DISPID expected = 0;
  for (std::string name; names >> name;) {
    DISPID id = 0;
    EXPECT_OK(object.GetIDsOfNames(name, &id));
    EXPECT_EQ(id, ++expected) << name;
  }
}

// All three are loaded in every test, and each must answer with its own texts.
class PlugInTest : public TaskFixture, public testing::WithParamInterface<Expected> {
 protected:
  void SetUp() override {
    ASSERT_OK(LoadPlugIn(path_, &plug_in_));
    ASSERT_OK(CLSIDFromProgID(expected_.kind.prog_id, &task_class_));
  }

  // Returns the keys of the class.
  Names ExpectClass(const std::string& prog_id, const std::string& description) const {
    // The class id is read from the registry and leads to the other keys. If it is missing, "none"
    // lets the remaining expectations fail one by one instead of ending the test with an
    // exception.
    const std::string clsid = ReadString(ClassesKey(prog_id + "\\CLSID")).value_or("none");
    const std::string key = ClassesKey("CLSID\\" + clsid);
    const Names keys{ClassesKey(prog_id), ClassesKey(prog_id + ".1"), key};
    for (const std::string& described : keys) EXPECT_EQ(ReadString(described), description);
    // The plain name points to the versioned one, and both the versioned name and the class id
    // lead back, so the three keys have to agree in every direction.
    EXPECT_EQ(ReadString(keys[0] + "\\CurVer"), prog_id + ".1");
    EXPECT_EQ(ReadString(keys[1] + "\\CLSID"), clsid);
    EXPECT_EQ(ReadString(key + "\\ProgID"), prog_id + ".1");
    EXPECT_EQ(ReadString(key + "\\VersionIndependentProgID"), prog_id);
    EXPECT_EQ(ReadString(key + "\\InprocServer32"), path_);
    EXPECT_EQ(ReadString(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(ReadString(key, "AppID"), ReadString(module_key_, "AppID"));
    EXPECT_TRUE(registry::KeyExists(key + "\\Programmable"));
    EXPECT_TRUE(ReadString(key + "\\TypeLib"));
    return keys;
  }

  // The two texts below are built from this member, so it must stay declared before them.
  const Expected& expected_ = GetParam();
  const std::string path_ = LibraryFolder() + expected_.name + ".so";
  const std::string module_key_ = ClassesKey("AppID\\" + expected_.name + ".DLL");
  PlugIn plug_in_{};
  CLSID task_class_;
};

TEST_P(PlugInTest, ExportsFourFunctionsAndNothingElse) {
  // Lists the dynamic symbols that the library defines, sorted by name, which is the order of the
  // expected text. A helper that becomes visible by accident adds a line and fails the test.
  const std::string command = PLOVER_NM " -D --defined-only --format=just-symbols " + Quote(path_);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> list(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(list);
  std::string symbols(1000, '\0');
  // Cuts the buffer to the bytes that were read. A longer list than 1000 bytes would be cut off,
  // but could not equal the four names either.
  symbols.resize(std::fread(symbols.data(), 1, symbols.size(), list.get()));
  EXPECT_EQ(symbols,
            "DllCanUnloadNow\nDllGetClassObject\nDllRegisterServer\nDllUnregisterServer\n");
}

TEST_P(PlugInTest, RegistersItsClassesAndTakesOnlyThemBack) {
  // All key names are collected while the plug-in is still registered, because the application id
  // has to be read from a key that disappears with it.
  Names keys = ExpectClass("ORDO." + expected_.name + "Ctrl", expected_.name + "Ctrl Class");
  const Names result_keys =
      ExpectClass(expected_.name + ".Plover", expected_.result_class + " Class");
  const std::string app_key = ClassesKey("AppID\\" + ReadString(module_key_, "AppID").value());
  EXPECT_EQ(ReadString(app_key), expected_.name);

  ASSERT_OK(plug_in_.DllUnregisterServer());
  keys.insert(keys.end(), result_keys.begin(), result_keys.end());
  keys.insert(keys.end(), {module_key_, app_key, HostTaskKey(task_class_)});
  for (const std::string& key : keys) EXPECT_FALSE(registry::KeyExists(key)) << key;
  // The tasks of the other two plug-ins must remain.
  EXPECT_EQ(registry::SubKeys(kHostTasksKey).size(), 2U);
}

TEST_P(PlugInTest, DescribesItsTaskToTheHost) {
  const std::string key = HostTaskKey(task_class_);
  const std::pair<const char*, uint32_t> numbers[] = {
      {"InputDatabaseRequired", 1},  {"CanBeBatched", 0},
      {"CanRunInThread", 1},         {"CanRunOnServer", 1},
      {"StandardToolbarSegment", 8}, {"StandardToolbarOrder", expected_.toolbar_order}};
  for (const auto& [name, value] : numbers) EXPECT_EQ(ReadDword(key, name), value) << name;
  EXPECT_EQ(ReadString(key), expected_.name + " Task");
  EXPECT_EQ(ReadString(key, "TitleID"), "Analysis\\Loftwing");
  // This value has to exist and be empty, whereas TaskName is absent for two of the three
  // plug-ins. ReadString tells the two apart by returning no value for a missing one.
  EXPECT_EQ(ReadString(key, "TaskReturnedBy"), "");
  EXPECT_EQ(ReadString(key, "TaskName"), expected_.script_name);
  EXPECT_EQ(ReadString(key, "ToolTip"), "Statistische Analyse\n" + expected_.display_name);
  EXPECT_TRUE(ReadDword(key, "FileVersionMS"));

  BSTR display_name;
  // The same display name must come from the object and from the second line of the tooltip, so a
  // change of the text has to be made in both places.
  EXPECT_OK(As<ISetupNetTask>(BareTask(expected_.kind))->GetTaskDisplayName(&display_name));
  EXPECT_EQ(display_name, expected_.display_name);
}

TEST_P(PlugInTest, BringsItsMenuAndToolbars) {
  const MenuItem& menu = plug_in_.resources->menus.at(201);
  const MenuItem& item = menu.items.at(0).items.at(0);
  EXPECT_EQ(menu.text, "&Analyse, 40");
  EXPECT_EQ(menu.items[0].text, "Er&gänzende Statistikmethoden..., 80");
  EXPECT_EQ(item.text, expected_.menu_item);
  EXPECT_EQ(item.command, 32768U);

  // Each entry is the resource id, then width and height in pixels. The rows are counted for the
  // height and measured for the width. Both toolbars hold the same command as the menu item, so
  // all of them start the same task.
  for (const auto& [id, width, height] : {std::array{203U, 16U, 15U}, {204U, 24U, 23U}}) {
    const Toolbar& toolbar = plug_in_.resources->toolbars.at(id);
    EXPECT_THAT(toolbar.commands, ElementsAre(32768));
    EXPECT_EQ(toolbar.bitmap.rows.size(), height);
    EXPECT_THAT(toolbar.bitmap.rows, testing::Each(testing::SizeIs(width)));
  }
}

TEST_P(PlugInTest, ItsObjectsAnswerUnderTheirDispatchIds) {
  ComPtr<IResults> result;
  ASSERT_OK(CoCreateInstance(expected_.name + ".Plover", &result));
  // The ids are looked up through the dispatch interface of live objects, so the libraries must be
  // able to create both the task and an empty result without any input.
  ExpectDispatchIds(*BareTask(expected_.kind), expected_.task_members);
  ExpectDispatchIds(*result, expected_.result_members);
  EXPECT_EQ(Get<BSTR>(*result, "ResultsControlProgID"), expected_.viewer);
  // The result of the correlation is the one that reports support for error information on this
  // interface; the other two answer S_FALSE.
  EXPECT_EQ(As<ISupportErrorInfo>(result)->InterfaceSupportsErrorInfo(IResults::kIid),
            expected_.kind.name == kCorrelationTask.name ? S_OK : S_FALSE);
}

TEST_P(PlugInTest, CanBeUnloadedOnceItsOwnObjectsAreGone) {
  // An object of a different plug-in stays alive to the end of the test. If the libraries shared
  // one count of objects, the expectation after the task is released would fail.
  const Task of_another =
      BareTask(expected_.kind.name == kTrendTask.name ? kTimeSeriesTask : kTrendTask);
  Task task = TaskForAll(expected_.kind);
  ASSERT_OK(task->Run());
  EXPECT_STATUS(plug_in_.DllCanUnloadNow(), S_FALSE);
  // The result of the run has been stored by now and keeps no object alive, so releasing the task
  // is enough. Reading the result back creates a new object in the library, which must hold it in
  // memory again.
  task = nullptr;
  EXPECT_OK(plug_in_.DllCanUnloadNow());

  const ComPtr<IResults> result = StoredResult();
  EXPECT_STATUS(plug_in_.DllCanUnloadNow(), S_FALSE);
}

// The empty prefix gives names such as PlugInTest.BringsItsMenuAndToolbars/PloverCorrelation.
INSTANTIATE_TEST_SUITE_P(, PlugInTest, testing::ValuesIn(kPlugIns),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace plover::test
