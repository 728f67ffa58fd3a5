// What the plug-in shows its host: its resources and the classes that it serves.
#include "analysis/task_resources.h"
#include "framework/task_module.h"
#include "trendanalysis/ctrl.h"
#include "trendanalysis/result.h"
#include "trendanalysis/strings.h"

namespace plover {

// Gathers what the host needs to register and show the plug-in. The class entries come from
// `kClass` of the two classes, so the ids and names given here can't drift from those the classes
// carry. The object is static, built on the first call and returned by reference from then on.
const Resources& ModuleResources() {
  // Both bitmaps are drawn as text, and the rows of each must keep one length: 15 rows of 16
  // characters for the small one, 23 rows of 24 for the large one.
  static const Resources resources = MakeTaskResources({
      .server = {.name = "PloverTrendAnalysis",
                 .app_id = Guid("{A4A25930-CF1F-4EF8-8E4E-14B006251116}"),
                 .type_library = Guid("{0AD783DF-9330-448E-9C31-A9E5DD2CCBE3}")},
      .task_class = clPloverTrendAnalysisCtrl::kClass,
      .result_class = clCPloverTrendAnalysisResultCtrl::kClass,
      .placement = {.toolbar_order = 13},
      .menu_item = "&Trendanalyse, 20",
      .strings = {TrendStrings()},
      .small_bitmap =
          {
              " #              ",
              " #         o    ",
              " #           ++ ",
              " #          ++  ",
              " #         ++   ",
              " #     o +++  o ",
              " #      ++      ",
              " #    +++ o     ",
              " # o ++         ",
              " #  ++          ",
              " # ++           ",
              " #   o          ",
              " #              ",
              " ###############",
              "                ",
          },
      .large_bitmap =
          {
              " #                      ", " #                      ", " #              o       ",
              " #                   ++ ", " #                  ++  ", " #                 +    ",
              " #               ++     ", " #        o     ++    o ", " #             ++       ",
              " #           ++         ", " #          ++          ", " #         ++           ",
              " #       ++             ", " #      ++    o         ", " # o   ++               ",
              " #    +                 ", " #  ++                  ", " # ++                   ",
              " #     o                ", " #                      ", " #                      ",
              " #######################", "                        ",
          },
  });
  return resources;
}

// The classes served have to be the same two that `ModuleResources` describes; a class added in
// one place is needed in the other as well.
clTaskModule InitInstance() {
  return clTaskModule::Serving<clPloverTrendAnalysisCtrl, clCPloverTrendAnalysisResultCtrl>();
}

}  // namespace plover
