/*
 * Brings a result together with the function that prints it. One Viewer class serves every entry
 * of the class table, and the function given to its factory makes the difference. PrintResult asks
 * the result for its viewer's name, creates that viewer, hands it the result and only then calls
 * Print, which fails without one.
 */
#include "host/viewer/viewer.h"

#include "host/viewer/views.h"

namespace plover::host {
namespace {

class Viewer : public Implements<IDispatchImpl<IResultViewer>> {
 public:
  using View = HRESULT (*)(ResultReader& result, std::ostream& out);

  explicit Viewer(View view) : view_(view) {}

  HRESULT get_TaskObject(ComPtr<IDispatch>* result) override { return CopyOut(result, result_); }
  HRESULT put_TaskObject(IDispatch* result) override { return CopyIn(result_, result); }

  HRESULT Print(std::ostream& out) override {
    if (!result_) return E_POINTER;
    // Made anew for each call, so the status of one print does not carry over to the next.
    ResultReader reader(*result_);
    return view_(reader, out);
  }

 private:
  View view_;
  ComPtr<IDispatch> result_;
};

}  // namespace

const TypeInfo& IResultViewer::Type() {
  using I = IResultViewer;
  // Describes the property alone; Print takes a C++ stream and is called through the interface
  // itself.
  static const TypeInfo type{{Property<&I::get_TaskObject, &I::put_TaskObject>(1, "TaskObject")}};
  return type;
}

// Each prog_id must equal what a result returns from get_ResultsControlProgID, since PrintResult
// creates the viewer by that name.
std::vector<ViewerClass> ViewerClasses() {
  return {
      {Guid("{9D04F0FF-3F8F-455A-A928-427FE9C90C21}"),
       "PloverTrendAnalysisResult.dll#Ordo.Results.PloverTrendAnalysisResult.TrendAnalysisFrame",
       ClassFactoryOf<Viewer>(&PrintTrend)},
      {Guid("{C5E20832-DF46-46AD-BACD-66E33B1F2E89}"),
       "PloverTimeSeriesResult.dll#Ordo.Results.PloverTimeSeriesResult.TimeSeriesFrame",
       ClassFactoryOf<Viewer>(&PrintTimeSeries)},
      {Guid("{65C8BBE6-3D7E-416B-BCF2-C30455460210}"),
       "PloverCorrelationResult.dll#Ordo.Results.PloverCorrelationResult.CorrelationsFrame",
       ClassFactoryOf<Viewer>(&PrintCorrelation)},
  };
}

HRESULT PrintResult(IResults& result, std::ostream& out) {
  BSTR prog_id;
  ComPtr<IResultViewer> viewer;
  RETURN_IF_FAILED(result.get_ResultsControlProgID(&prog_id));
  RETURN_IF_FAILED(CoCreateInstance(prog_id.ToUtf8(), &viewer));
  RETURN_IF_FAILED(viewer->put_TaskObject(&result));
  return viewer->Print(out);
}

}  // namespace plover::host
