/*
 * Shows rows of text with a check box in the first column, using a tree view on top of a small
 * table model. The model holds columns, texts and ticks; the view class swaps or reorders them
 * inside a model reset. A tick by mouse or space bar goes through setData and reaches the check
 * handler, while SetChecked writes the entry directly and reports nothing. Rows are known by their
 * present position, so indexes held by a caller go stale after SetRows or Reorder.
 */
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>
#include <algorithm>
#include <utility>

#include "platform/ui/qt/control.h"

namespace plover::ui {
namespace {

// The rows as plain data: the view asks only for those on the screen, however many there are.
class RowModel final : public QAbstractTableModel {
 public:
  // Texts and tick share one entry, so that reordering moves them together. A new row starts
  // without a tick.
  struct Entry {
    ListView::Row texts;
    bool checked = false;
  };

  // Brackets a change of the columns or the entries.
  template <class Change>
  void Reset(Change change) {
    // The view forgets its selection and current row in a reset; whoever wants to keep them has to
    // save them first, as Reorder does.
    beginResetModel();
    change();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    // The tree view asks each row for its children. Any answer but 0 there would nest the table
    // inside its own rows.
    return parent.isValid() ? 0 : static_cast<int>(entries.size());
  }
  int columnCount(const QModelIndex&) const override { return static_cast<int>(columns.size()); }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsUserCheckable, index.column() == 0);
  }

  QVariant headerData(int column, Qt::Orientation, int role) const override {
    // Guards the unchecked access to columns below.
    if (column < 0 || column >= columnCount({})) return {};
    if (role == Qt::DisplayRole) return ToQt(columns[column].title);
    if (role != Qt::TextAlignmentRole) return {};
    const bool centred = columns[column].alignment == Alignment::kCentre;
    return (Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft)).toInt();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const Entry& entry = entries[index.row()];
    // A row needs a text for each column, since at() throws when one is missing.
    if (role == Qt::DisplayRole) return ToQt(entry.texts.at(index.column()));
    // Cells take the alignment of their column's header.
    if (role == Qt::TextAlignmentRole) return headerData(index.column(), Qt::Horizontal, role);
    // A cell that returns a check state gets a box, so the other columns must return nothing.
    if (role != Qt::CheckStateRole || index.column() != 0) return {};
    return entry.checked ? Qt::Checked : Qt::Unchecked;
  }

  // Only the user's changes come this way.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::CheckStateRole) return false;
    entries[index.row()].checked = value.toInt() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {role});
    // Called last, so that a handler that asks IsChecked gets the new state.
    if (on_check) on_check(index.row());
    return true;
  }

  std::vector<Column> columns;
  std::vector<Entry> entries;
  IndexHandler on_check;
};

class QtListView final : public QtControl<QTreeView, ListView> {
 public:
  QtListView(bool with_header, QWidget* parent) : QtControl(parent) {
    // The view does not take ownership of a model, so a member can serve as one.
    setModel(&rows_);
    setRootIsDecorated(false);
    // Spares the view from measuring each row, which counts in long lists.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHeaderHidden(!with_header);
    // Without this the header sends no sectionClicked.
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    connect(this, &QTreeView::clicked, [this](const QModelIndex& index) {
      if (index.isValid()) setCurrentIndex(index);  // a click on the check box alone would not
    });
    connect(header(), &QHeaderView::sectionClicked, [this](int column) {
      if (on_column_click_) on_column_click_(column);
    });
  }

  void SetColumns(std::vector<Column> columns) override {
    rows_.Reset([&] { rows_.columns = std::move(columns); });
    // Comes after the reset, when the header has its sections for the new columns.
    FitColumns();
  }

  void SetRows(std::vector<Row> rows) override {
    rows_.Reset([&] {
      rows_.entries.clear();
      for (Row& row : rows) rows_.entries.push_back({std::move(row)});
    });
  }

  size_t Count() const override { return rows_.entries.size(); }
  const std::string& ItemText(size_t row, size_t column) const override {
    return rows_.entries.at(row).texts.at(column);
  }
  bool IsChecked(size_t row) const override { return rows_.entries.at(row).checked; }

  void SetChecked(size_t row, bool checked) override {
    rows_.entries.at(row).checked = checked;
    // No dataChanged goes out here, so the repaint has to be asked for. Several calls in a row end
    // in one repaint.
    viewport()->update();
  }

  void Select(size_t row) override { setCurrentIndex(rows_.index(static_cast<int>(row), 0)); }

  // order[i] is the old row that moves to place i. Each old row must occur exactly once: a missing
  // one would be dropped, and a repeated one would already be moved from.
  void Reorder(std::span<const size_t> order) override {
    const QModelIndexList selected = selectedIndexes();
    std::vector<RowModel::Entry> reordered;
    for (const size_t row : order) reordered.push_back(std::move(rows_.entries.at(row)));
    rows_.Reset([&] { rows_.entries = std::move(reordered); });
    if (selected.isEmpty()) return;
    // Looks up where the selected row went. With the order {2, 0, 1} and old row 2 selected, row 0
    // is selected afterwards.
    Select(std::ranges::find(order, static_cast<size_t>(selected.front().row())) - order.begin());
  }

  void OnCheck(IndexHandler handler) override { rows_.on_check = std::move(handler); }
  void OnColumnClick(IndexHandler handler) override { on_column_click_ = std::move(handler); }

 private:
  // The last column takes what is left.
  void FitColumns() {
    for (int column = 0; column + 1 < rows_.columnCount({}); ++column) {
      // A share of 30 percent in a viewport of 400 pixels gives 120. The product comes first,
      // because 30 / 100 in whole numbers would be 0.
      setColumnWidth(column, viewport()->width() * rows_.columns[column].percent / 100);
    }
  }

  void resizeEvent(QResizeEvent* event) override {
    QTreeView::resizeEvent(event);
    FitColumns();
  }

  // The space bar ticks the current row, whichever of its cells was clicked last.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Space || !currentIndex().isValid()) {
      return QTreeView::keyPressEvent(event);
    }
    // The box is in column 0, and setData announces a change only for the cell it is given.
    const QModelIndex box = currentIndex().siblingAtColumn(0);
    rows_.setData(box, IsChecked(box.row()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
  }

  RowModel rows_;
  IndexHandler on_column_click_;
};

}  // namespace

QWidget* MakeListView(bool with_header, QWidget* parent) {
  return new QtListView(with_header, parent);
}

}  // namespace plover::ui
