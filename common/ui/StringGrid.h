#pragma once
// The string grid: shows and edits a common::Sheet that the tool's document owns.
//
// The sheet holds the texts, sizes, fixed counts and the current cell; the grid holds
// only the view: scroll position, the far corner of a range selection and the
// in-place editor. It moves the current cell only through sheet.selectCell, so the
// document's select event fires as for any other move, and it leaves
// sheet.onSelectCell to the document. It takes sheet.onChanged for itself and turns
// any number of changes into one repaint.
//
// Only the visible cells are painted, each one: filled in its colour, its text at
// (Left + 2, Top + 2), then the draw hook, then the raised edge of a fixed cell or
// the focus rectangle of the focused one. Nothing drawn for a cell leaves it; a cell
// whose text is cut shows the whole text in a tooltip. In a selected cell the text
// stays readable whatever background the hook gives it (see PainterCanvas).
//
// Column widths are the view's too: every column is defaultColWidth wide unless the
// user dragged the line after it in the header row (or double-clicked there to fit
// it to its widest text); the sheet never hears of it.
#include "common/Paint.h"
#include "common/Sheet.h"
#include "common/SheetEdits.h"

#include <QAbstractScrollArea>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QHelpEvent;
class QLineEdit;
class QPainter;

namespace kesui {

class PainterCanvas;

// What the grid tells the draw hook about a cell.
struct CellState {
    bool fixed = false;    // a header cell
    bool selected = false; // inside the range selection (never a fixed cell)
    bool focused = false;  // the current cell, while the grid has the focus
};

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    using DrawCellHook =
        std::function<void(common::Canvas& canvas, int col, int row, common::Rect rect, CellState state)>;

    explicit StringGrid(QWidget* parent = nullptr);
    explicit StringGrid(common::Sheet& sheet, QWidget* parent = nullptr);
    ~StringGrid() override;

    // The sheet shown; nullptr shows nothing. The grid takes sheet.onChanged and
    // gives it back (empty) when another sheet replaces it.
    void setSheet(common::Sheet* sheet);
    common::Sheet* sheet() const { return sheet_; }

    int defaultColWidth() const { return colWidth_; }
    void setDefaultColWidth(int width);
    // A column's width: its own once set, else the default. Never below
    // kMinColWidth, so that a column cannot vanish.
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    // Fits the column to the widest text in any of its rows, but never wider than
    // the view beside the header columns.
    void fitColWidth(int col);
    static constexpr int kMinColWidth = 5;
    int defaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int height);

    // goRangeSelect and goEditing; both on unless switched off.
    bool rangeSelect() const { return rangeSelect_; }
    void setRangeSelect(bool on) { rangeSelect_ = on; }
    bool editing() const { return editing_; }
    void setEditing(bool on) { editing_ = on; }

    // Called for each visible cell after the grid has painted it (see above).
    DrawCellHook onDrawCell;

    // The range selection as columns left..right and rows top..bottom, inclusive:
    // the rectangle spanned by the current cell and the far corner.
    common::Rect selection() const;
    // The first scrolled (non-fixed) column and row on show.
    int leftCol() const { return leftCol_; }
    int topRow() const { return topRow_; }
    // A cell's rectangle in viewport coordinates (right and bottom exclusive, the
    // grid line after it not included), or nothing when the cell is not on show.
    std::optional<common::Rect> cellRect(int col, int row) const;
    // The cell under a viewport point, if any.
    std::optional<QPoint> cellAt(QPoint viewportPoint) const;
    // Scrolls so that the cell is on show.
    void scrollTo(int col, int row);

    // The spreadsheet habits (keys in brackets). Copy puts the selection (or the
    // current cell) on the clipboard as tab-separated text with CR LF rows and as an
    // HTML table; copyWholeSheet does it for every cell, headers included. Paste
    // writes a copied block from the selection's top-left cell on, never onto a
    // header or past the sheet; one copied cell fills a selected range. Clear empties
    // the selected cells. Undo and redo step through typing, pastes and clears back
    // to the last change a command made to the sheet.
    void copySelection();  // Ctrl+C, Ctrl+Insert
    void copyWholeSheet(); // Ctrl+Shift+C
    void paste();          // Ctrl+V, Shift+Insert
    void selectAll();      // Ctrl+A, a click on the top-left header cell
    void clearSelection(); // Delete
    bool undo();           // Ctrl+Z
    bool redo();           // Ctrl+Y, Ctrl+Shift+Z

    // Told what a paste left out, for the window to show the user.
    std::function<void(const std::string& text)> onNotice;

    bool isEditing() const { return editCell_.has_value(); }
    QLineEdit* editor() const { return editor_; }
    // Opens the editor on the current cell with the cell's text; closes it.
    void openEditor();
    void closeEditor();
    // Closes the editor and puts back the text the cell had when it opened.
    void cancelEditor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void init();
    void sheetChanged();
    void followSheet();
    void updateScrollBars();
    // Whole scrolled columns that fit from `left` on; at least one.
    int colsFitting(int left) const;
    // The first scrolled column that shows `last` as the last whole column.
    int leftShowing(int last) const;
    int visibleRows() const;
    int fixedWidth() const;
    int fixedHeight() const;
    int colLeft(int col) const;
    int rowTop(int row) const;
    bool hasFocusInside() const;
    void startEditor(const QString& text, bool writeNow);
    void placeEditor();
    void editorEdited(const QString& text);
    // Moves for a navigation key; false when the key is not one.
    bool navigate(int key, Qt::KeyboardModifiers modifiers);
    void moveTo(int col, int row, bool extend);
    void paintCell(PainterCanvas& canvas, QPainter& painter, int col, int row, const common::Rect& rect);
    // Whether the cell, painted as it is on show, has its text cut.
    bool textCut(int col, int row);
    void showCellTip(QHelpEvent* event);
    // The column whose right-hand line in the header row is within the grab zone of
    // the viewport point, if any.
    std::optional<int> colLineAt(QPoint viewportPoint) const;
    void widthsChanged();
    // A key of the spreadsheet habits above; false when the key is not one.
    bool spreadsheetKey(QKeyEvent* event);
    common::CellRange selectedRange() const;

    common::Sheet* sheet_ = nullptr;
    QLineEdit* editor_ = nullptr;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    bool rangeSelect_ = true;
    bool editing_ = true;
    int leftCol_ = 0;
    int topRow_ = 0;
    // The far corner of the range selection; the current cell is the other.
    int anchorCol_ = 0;
    int anchorRow_ = 0;
    bool dragging_ = false;
    // Widths set for single columns; 0 (or beyond the end) for the default.
    std::vector<int> colWidths_;
    // A column being resized by its header line: which, and its width and the
    // mouse's x when the drag began.
    struct ColDrag {
        int col = 0, startWidth = 0, startX = 0;
    };
    std::optional<ColDrag> colDrag_;
    bool repaintQueued_ = false;
    bool writing_ = false;
    std::optional<QPoint> editCell_;
    // Typing into a cell is one step of the history: the text the cell had when
    // the editor opened, the sheet's version then, and after the last keystroke.
    std::string editStartText_;
    unsigned long long editStartVersion_ = 0;
    unsigned long long editOwnVersion_ = 0;
    common::EditHistory history_;
    QMetaObject::Connection focusWatch_;
    // What the sheet looked like when the grid last followed it.
    struct Shape {
        int cols = -1, rows = -1, fixedCols = -1, fixedRows = -1, col = -1, row = -1;
        friend bool operator==(const Shape&, const Shape&) = default;
    } known_;
};

} // namespace kesui
