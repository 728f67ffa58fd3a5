// What the plug-in shows its host: its resources and the classes that it serves.
#include "analysis/task_resources.h"
#include "framework/task_module.h"
#include "timeseries/ctrl.h"
#include "timeseries/result.h"
#include "timeseries/strings.h"

namespace plover {

// The static inside the function is built on the first call, and each later call returns a
// reference to that same object. The caller need not copy it or free it.
const Resources& ModuleResources() {
  // Each bitmap is drawn as text, one character per pixel. The small one has 15 rows of 16
  // characters and the large one 23 rows of 24, so an edited row must keep its length and the
  // blank last row must stay. The large one holds several rows on one source line, read from left
  // to right. In the menu text the ampersand marks the next letter as the keyboard shortcut.
  static const Resources resources = MakeTaskResources({
      .server = {.name = "PloverTimeSeries",
                 .app_id = Guid("{19C693A3-D8C6-4640-BAC3-DFE8B1B5205D}"),
                 .type_library = Guid("{E6133B7A-C4B7-464D-A4AA-3D38C96586C7}")},
      .task_class = clPloverTimeSeriesCtrl::kClass,
      .result_class = clPloverTimeSeriesResultCtrl::kClass,
      .placement = {.toolbar_order = 14, .script_name = "TimeSeriesAnalysisTask"},
      .menu_item = "&Zeitreihen",
      .strings = {TimeSeriesStrings()},
      .small_bitmap =
          {
              " #              ",
              " #              ",
              " #              ",
              " #       ooo    ",
              " #       o o  + ",
              " #  oo   o ++++ ",
              " #  oo  oo  ++  ",
              " # oooo o   ++  ",
              " # o  o o       ",
              " # o  ooo       ",
              " #              ",
              " #              ",
              " #              ",
              " ###############",
              "                ",
          },
      .large_bitmap =
          {
              " #                      ", " #                      ", " #                      ",
              " #                      ", " #             o        ", " #            ooo       ",
              " #            o oo    + ", " #           oo  o   ++ ", " #           o   ++  +  ",
              " #   oo      o    +  +  ", " #  oooo    oo    ++++  ", " #  o  o    o      ++   ",
              " #  o  oo   o           ", " # oo   o  oo           ", " # o    oo o            ",
              " # o     ooo            ", " #        o             ", " #                      ",
              " #                      ", " #                      ", " #                      ",
              " #######################", "                        ",
          },
  });
  return resources;
}

// These are the two classes whose kClass records stand in ModuleResources, given here as types. A
// change of either class has to be made in both functions, or the resources and the served classes
// no longer agree.
clTaskModule InitInstance() {
  return clTaskModule::Serving<clPloverTimeSeriesCtrl, clPloverTimeSeriesResultCtrl>();
}

}  // namespace plover
