#include "analysis/series.h"

#include <algorithm>
#include <utility>

#include "analysis/analysis_task.h"
#include "platform/locale.h"

namespace plover {
namespace {

// Sorts the records into their series.
class clSeriesCollector {
 public:
  explicit clSeriesCollector(const SeriesSource& source) : source_(source) {
    if (!source_.units.IsAuditingSelField()) series_.emplace_back();
    if (!source_.units.IsAuditingChosenUnits()) return;
    for (const std::string& key : source_.units.AuditUnits()) {
      if (!positions_.contains(key)) AddUnit(key);
    }
  }

  HRESULT Collect(const clDataRecord& record, uint32_t index) {
    if (!source_.units.IsAuditingSelField()) return Append(record, index, series_.front());
    std::string_view key;
    RETURN_IF_FAILED(source_.keys.Read(record, &key));
    const auto known = positions_.find(key);
    if (known != positions_.end()) return Append(record, index, series_[known->second]);
    return source_.units.IsAuditingAllUnits() ? Append(record, index, AddUnit(key)) : S_OK;
  }

  std::vector<clSeries> Finish() {
    std::ranges::sort(series_, {}, &clSeries::key);
    return std::move(series_);
  }

 private:
  clSeries& AddUnit(std::string_view key) {
    positions_.emplace(key, series_.size());
    clSeries& series = series_.emplace_back(clSeries{std::string(key)});
    if (source_.keys.Field().IsDate()) {
      if (const auto date = ParseDate(key)) series.date_key = FormatDateDigits(*date);
    }
    return series;
  }

  HRESULT Append(const clDataRecord& record, uint32_t index, clSeries& series) const {
    if (series.values.empty()) series.first_record_index = index;
    RETURN_IF_FAILED(record.GetNumber(source_.value_field, &series.values.emplace_back()));
    if (source_.reference_field == kNoField) return S_OK;
    return record.GetNumber(source_.reference_field, &series.reference_values.emplace_back());
  }

  const SeriesSource& source_;
  std::vector<clSeries> series_;
  TextMap<size_t> positions_;
};

}  // namespace

HRESULT ReadInputRecords(clDataFile& file, clDataRecord& record, const SeriesSource& source,
                         clDBTask& progress, std::vector<clSeries>* series) {
  if (file.GetRecordCount() == 0) return E_UNEXPECTED;
  clSeriesCollector collector(source);
  RETURN_IF_FAILED(ForEachRecord(file, record, progress,
                                 [&](uint32_t index) { return collector.Collect(record, index); }));
  return CopyOut(series, collector.Finish());
}

}  // namespace plover
