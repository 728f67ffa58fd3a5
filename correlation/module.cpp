// What the plug-in shows its host: its resources and the classes that it serves.
#include "analysis/task_resources.h"
#include "correlation/ctrl.h"
#include "correlation/result.h"
#include "correlation/strings.h"
#include "framework/db_task.h"
#include "framework/host_application.h"
#include "framework/task_module.h"

namespace plover {

// The resources are built at the first call and kept in a function-local static, so later calls
// return the same object and the reference outlives the call. Both class entries come from the
// controls' own kClass, and InitInstance serves these same two classes, so a class that is
// replaced must change in both functions.
const Resources& ModuleResources() {
  // The bitmap strings draw a scatter plot, one string for a row of pixels: '#' for the axes, 'o'
  // for the points. Rows are 16 characters wide in the small picture and 24 in the large one, and
  // an edit has to keep these widths.
  static const Resources resources = MakeTaskResources({
      .server = {.name = "PloverCorrelation",
                 .app_id = Guid("{AAF27D3D-ED29-4B20-9B7B-DF0D31E3CDFB}"),
                 .type_library = Guid("{7B54ECBA-45D6-43E7-9C94-D095B32A267C}")},
      .task_class = clPloverCorrelationCtrl::kClass,
      .result_class = clPloverCorrResultCtrl::kClass,
      .placement = {.toolbar_order = 12},
      .menu_item = "&Korrelation, 10",
      .strings = {CorrelationStrings()},
      .small_bitmap =
          {
              " #              ",
              " #           o  ",
              " #              ",
              " #         o  o ",
              " #              ",
              " #       o  o   ",
              " #        o     ",
              " #    o         ",
              " #      o       ",
              " #  o           ",
              " #    o         ",
              " # o            ",
              " #              ",
              " ###############",
              "                ",
          },
      .large_bitmap =
          {
              " #                      ", " #                  o   ", " #                      ",
              " #                      ", " #                    o ", " #              o       ",
              " #                      ", " #                 o    ", " #           o          ",
              " #                      ", " #             o        ", " #                      ",
              " #       o              ", " #                      ", " #          o           ",
              " #   o                  ", " #                      ", " #      o               ",
              " #                      ", " # o                    ", " #                      ",
              " #######################", "                        ",
          },
  });
  return resources;
}

// The progress mode is set before the module is handed over, and is fast only if the host runs as
// a server.
clTaskModule InitInstance() {
  SetFastProgress(HostRunMode() == RunMode::kServer);
  return clTaskModule::Serving<clPloverCorrelationCtrl, clPloverCorrResultCtrl>();
}

}  // namespace plover
