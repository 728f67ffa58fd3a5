// How results lie in a database. Tasks write this layout; the host lists and removes by it.
//
//   Results/              in the root storage
//     R<time><number>/    one storage for each result
//       Result            the result object: class id, class version, base block, figures
//       Oops2             the task object that made it
#pragma once

#include <string_view>

#include "hostapi/results.h"
#include "platform/archive.h"

namespace plover {

// The part of a result's stream that is the same for all result classes.
struct ResultBaseBlock {
  BSTR criteria;
  BSTR result_name;
  BSTR database_name;
  BSTR result_id;

  // Gives a result without id a new one.
  void SaveBaseBlock(Archive& archive);
  // A block of an unknown version reads as one without name, database and id.
  void LoadBaseBlock(Archive& archive);

 private:
  void SaveCriteria(Archive& archive);
  void LoadCriteria(Archive& archive);
  void EnsureResultID();
};

struct ResultStorage {
  static constexpr std::string_view kResults = "Results";
  static constexpr std::string_view kResultStream = "Result";
  // Also in the root storage of an output database.
  static constexpr std::string_view kTaskStream = "Oops2";

  // Opens "Results" for reading; STG_E_FILENOTFOUND when the database never had a result.
  static HRESULT Open(IComDatabase& database, ComPtr<IStorage>* results);
  // The stream of an element of "Results". A result may also be a bare stream there.
  static HRESULT OpenResultStream(IStorage& results, std::string_view element,
                                  ComPtr<IStream>* stream);
  static HRESULT LoadResult(IStorage& results, std::string_view element, ComPtr<IResults>* result);
  // Reads the head of a result without loading its figures.
  static HRESULT ReadBaseBlock(IStorage& results, std::string_view element, ResultBaseBlock* block);
};

}  // namespace plover
