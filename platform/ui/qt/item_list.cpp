/*
 * Gives Qt's list widget and combo box one interface: items, at most one selected row, and a
 * handler for the user's choice. The shared template inserts, sorts and checks indexes; the two
 * classes say how a row is read and set and which signal means a choice. Selecting or adding from
 * code does not call the handler. Where Qt has a row of -1, callers see an empty optional.
 */
#include <QComboBox>
#include <QListWidget>
#include <utility>

#include "platform/text.h"
#include "platform/ui/qt/control.h"

namespace plover::ui {
namespace {

constexpr int kNoRow = -1;

// A list box and a drop-down list differ only in how they read and set their selection.
template <class Widget>
class QtItemList : public QtControl<Widget, ItemList> {
 public:
  QtItemList(bool sorted, QWidget* parent) : QtControl<Widget, ItemList>(parent), sorted_(sorted) {}

  void AddItem(std::string_view text) override {
    const QSignalBlocker quiet(this);
    const bool had_selection = SelectedRow() != kNoRow;
    this->insertItem(static_cast<int>(sorted_ ? SortedPlace(text) : Count()), ToQt(text));
    // An empty combo box makes its first item current by itself. This takes that back, so that
    // nothing is selected until someone selects it.
    if (!had_selection) SelectRow(kNoRow);
  }

  size_t Count() const override { return static_cast<size_t>(this->count()); }

  std::string ItemText(size_t index) const override {
    return this->model()->index(static_cast<int>(index), 0).data().toString().toStdString();
  }

  std::optional<size_t> SelectedIndex() const override {
    const int row = SelectedRow();
    return row == kNoRow ? std::nullopt : std::optional(static_cast<size_t>(row));
  }

  void Select(std::optional<size_t> index) override {
    const QSignalBlocker quiet(this);
    // An empty index and one past the end both clear the selection.
    SelectRow(index && *index < Count() ? static_cast<int>(*index) : kNoRow);
  }

  void OnSelect(Handler handler) override { on_select_ = std::move(handler); }

 protected:
  void ReportSelection() {
    if (on_select_) on_select_();
  }

 private:
  virtual int SelectedRow() const = 0;
  virtual void SelectRow(int row) = 0;

  size_t SortedPlace(std::string_view text) const {
    const std::string key = ToUpper(text);
    // Walks up from the end, which relies on the items being in order already. With "Beta" and
    // "Delta" in the list, "carol" passes DELTA, stops at BETA and lands at 1. Equal texts keep
    // the order in which they were added.
    size_t place = Count();
    while (place > 0 && key < ToUpper(ItemText(place - 1))) --place;
    return place;
  }

  bool sorted_;
  Handler on_select_;
};

class QtListBox final : public QtItemList<QListWidget> {
 public:
  QtListBox(bool sorted, QWidget* parent) : QtItemList(sorted, parent) {
    connect(this, &QListWidget::itemSelectionChanged, this, &QtListBox::ReportSelection);
  }
  // The base class drops the items, and with them the selection, when the handler is gone.
  ~QtListBox() override { blockSignals(true); }

 private:
  // Asks for the selection and not for the current row, since a list widget can have a current row
  // that is not selected.
  int SelectedRow() const override {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? kNoRow : selected.front().row();
  }
  void SelectRow(int row) override { setCurrentRow(row, QItemSelectionModel::ClearAndSelect); }
};

class QtDropDownList final : public QtItemList<QComboBox> {
 public:
  QtDropDownList(bool sorted, QWidget* parent) : QtItemList(sorted, parent) {
    // This signal comes only from the user, and also when the same entry is chosen again.
    connect(this, &QComboBox::activated, this, &QtDropDownList::ReportSelection);
  }

 private:
  int SelectedRow() const override { return currentIndex(); }
  void SelectRow(int row) override { setCurrentIndex(row); }
};

}  // namespace

QWidget* MakeListBox(bool sorted, QWidget* parent) { return new QtListBox(sorted, parent); }

QWidget* MakeDropDownList(bool sorted, QWidget* parent) {
  return new QtDropDownList(sorted, parent);
}

}  // namespace plover::ui
