/*
 * Shows a common::Sheet as a scrolling grid whose header rows and columns stay in place; scrolling
 * moves by whole cells, not pixels. The sheet's onChanged hook drives sheetChanged and
 * followSheet, which keep a snapshot of the sheet's shape, clamp the view and queue at most one
 * repaint. One QLineEdit laid over the current cell writes every keystroke straight into the
 * sheet, and closing it records the whole edit as one step in history_. The selection is the
 * rectangle between the sheet's current cell and an anchor. Copy, paste, clear, undo and redo go
 * through history_. writing_ and the content versions tell the grid's own writes from other
 * writers.
 */
#include "common/ui/StringGrid.h"

#include "common/ui/PainterCanvas.h"

#include "common/Gb18030.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kesui {

namespace {

// Lines between ordinary cells, and the darker ones between header cells.
const QColor kLineColour(192, 192, 192);
const QColor kFixedLineColour(0, 0, 0);

// Return on the main keyboard and Enter on the keypad are treated alike.
bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Shared by both constructors; the second then attaches its sheet.
    init();
}

StringGrid::StringGrid(common::Sheet& sheet, QWidget* parent) : QAbstractScrollArea(parent)
{
    init();
    setSheet(&sheet);
}

// The sheet may already be gone (a document dies before its window's children), so
// the destructor leaves it alone; the sheet's hook holds a guarded pointer instead.
StringGrid::~StringGrid()
{
    // The automatic disconnect of the context object only happens in QObject's destructor, after
    // this class's members are gone; a focus change while child widgets are destroyed would
    // otherwise run the lambda on them.
    disconnect(focusWatch_);
}

void StringGrid::init()
{
    // Reachable by Tab as well as by a click.
    setFocusPolicy(Qt::StrongFocus);
    // Chinese names are typed through an input method straight into a cell.
    setAttribute(Qt::WA_InputMethodEnabled);

    // Moves without a button show the split cursor over a header line.
    viewport()->setMouseTracking(true);

    // A child of the viewport, so cellRect's viewport coordinates place it directly over a cell.
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    // Reached by typing or Enter, never by Tab: Tab leaves the grid.
    editor_->setFocusPolicy(Qt::ClickFocus);
    editor_->hide();
    // eventFilter takes Enter, the vertical keys and Tab from the editor before the line edit sees
    // them.
    editor_->installEventFilter(this);
    // textEdited fires only for the user's edits, not for setText, so sheetChanged can refresh the
    // editor without writing back into the sheet.
    connect(editor_, &QLineEdit::textEdited, this, &StringGrid::editorEdited);

    // The editor closes when the focus goes to another control, but not when the
    // focus merely leaves the application for a while.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only an open editor is closed, and only when the focus reaches a widget outside the
        // grid; the editor is a descendant, and a null `now` (leaving the application) is ignored.
        if (editCell_ && now && now != this && !isAncestorOf(now))
            closeEditor();
    });
}

void StringGrid::setSheet(common::Sheet* sheet)
{
    // Setting the same sheet again keeps its widths, view and undo history.
    if (sheet_ == sheet)
        return;
    // Closed while sheet_ still names the sheet the edited cell belongs to.
    closeEditor();
    if (sheet_)
        sheet_->onChanged = nullptr;
    sheet_ = sheet;
    // Everything tied to the old sheet (shape, widths, a column drag, the undo history) starts
    // afresh.
    known_ = Shape{};
    colWidths_.clear();
    colDrag_.reset();
    history_.clear();
    if (sheet_) {
        sheet_->onChanged = [grid = QPointer<StringGrid>(this)] {
            if (grid)
                grid->sheetChanged();
        };
        // Reads the new shape and clamps the anchor and the view to it.
        followSheet();
    }
    viewport()->update();
}

void StringGrid::setDefaultColWidth(int width)
{
    // At least one pixel, so the layout loops always advance.
    colWidth_ = std::max(1, width);
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

void StringGrid::setDefaultRowHeight(int height)
{
    // At least one pixel, as for columns; visibleRows divides by rowHeight_ + 1.
    rowHeight_ = std::max(1, height);
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

// Called for every change of the sheet, possibly hundreds of thousands of times in
// one command: it compares a few numbers and asks for at most one repaint.
void StringGrid::sheetChanged()
{
    const Shape now{sheet_->colCount(), sheet_->rowCount(), sheet_->fixedCols(),
                    sheet_->fixedRows(), sheet_->col(), sheet_->row()};
    // Only a change of shape or current cell needs the clamping in followSheet; a plain change of
    // content skips it.
    if (!(now == known_)) {
        followSheet();
    } else if (editCell_ && !writing_) {
        // A command wrote into the cell being edited: show what the cell holds.
        const QString text = QString::fromStdString(sheet_->cell(editCell_->x(), editCell_->y()));
        // Set only when different: setText moves the editor's cursor to the end, which would
        // disturb the user's typing.
        if (editor_->text() != text)
            editor_->setText(text);
    }
    // repaintQueued_ is cleared in paintEvent, so a command writing thousands of cells calls
    // update once. A hidden viewport queues nothing and is painted when it is shown.
    if (!repaintQueued_ && viewport()->isVisible()) {
        repaintQueued_ = true;
        viewport()->update();
    }
}

// The sheet changed its size, fixed counts or current cell.
void StringGrid::followSheet()
{
    const Shape was = known_;
    known_ = Shape{sheet_->colCount(), sheet_->rowCount(), sheet_->fixedCols(),
                   sheet_->fixedRows(), sheet_->col(), sheet_->row()};
    // A new current cell collapses the selection onto it, and the view follows it below.
    const bool moved = known_.col != was.col || known_.row != was.row;
    if (moved) {
        anchorCol_ = known_.col;
        anchorRow_ = known_.row;
    }
    // Keeps the anchor on a scrolled cell of the new shape, for example after rows at the end were
    // deleted.
    anchorCol_ = std::clamp(anchorCol_, known_.fixedCols, known_.cols - 1);
    anchorRow_ = std::clamp(anchorRow_, known_.fixedRows, known_.rows - 1);
    // The editor belongs to one cell; it closes once the current cell is elsewhere.
    if (editCell_ && (editCell_->x() != known_.col || editCell_->y() != known_.row))
        closeEditor();
    // Columns that went give up their widths: one added later starts at the default.
    if (static_cast<int>(colWidths_.size()) > known_.cols)
        colWidths_.resize(known_.cols);
    // A drag on a column that no longer exists stops.
    if (colDrag_ && colDrag_->col >= known_.cols)
        colDrag_.reset();
    // A first guess; updateScrollBars then narrows these to the largest values that still fill the
    // view.
    leftCol_ = std::clamp(leftCol_, known_.fixedCols, known_.cols - 1);
    topRow_ = std::clamp(topRow_, known_.fixedRows, known_.rows - 1);
    updateScrollBars();
    // Only a move of the current cell scrolls, so a change of size alone leaves the view where the
    // user put it.
    if (moved)
        scrollTo(known_.col, known_.row);
    // May close the editor if its cell is no longer on show.
    placeEditor();
}

int StringGrid::colWidth(int col) const
{
    // A zero entry, or a column past the vector's end, means the default. Example: colWidths_ {0,
    // 80} with colWidth_ 64 gives 64 for column 0, 80 for column 1 and 64 for column 5.
    if (col >= 0 && col < static_cast<int>(colWidths_.size()) && colWidths_[col] > 0)
        return colWidths_[col];
    return colWidth_;
}

void StringGrid::setColWidth(int col, int width)
{
    // Negative columns and columns past the sheet's end are ignored; without a sheet any column
    // from 0 up is accepted.
    if (col < 0 || (sheet_ && col >= sheet_->colCount()))
        return;
    if (col >= static_cast<int>(colWidths_.size()))
        colWidths_.resize(col + 1, 0);
    // Never narrower than kMinColWidth, also when a drag or fitColWidth asks for less.
    colWidths_[col] = std::max(kMinColWidth, width);
    widthsChanged();
}

// The widest text of the column in the grid's font, or as the paint rules reckon it
// (half the font height for each byte) where that is wider, since they place the
// text by that reckoning; 2 pixels of margin on each side. A column without text
// goes back to the default width. A column never gets wider than the view beside
// the header columns, so that its line can always be brought on show and grabbed.
void StringGrid::fitColWidth(int col)
{
    if (!sheet_ || col < 0 || col >= sheet_->colCount())
        return;
    // A 1×1 image only gives PainterCanvas a painter; fontHeight and textWidth draw nothing.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    const PainterCanvas canvas(painter, font());
    int widest = -1;
    for (int row = 0; row < sheet_->rowCount(); ++row) {
        const std::string& text = sheet_->cell(col, row);
        if (text.empty())
            continue;
        // fontHeight is negative, so it is negated. Example: a gb18030Length of 4 at a 16-pixel
        // font reckons 4 × 16 / 2 = 32 pixels.
        const int reckoned = static_cast<int>(common::gb18030Length(text)) * -canvas.fontHeight() / 2;
        widest = std::max({widest, canvas.textWidth(text), reckoned});
    }
    // No cell of the column has text: its entry goes back to 0, the default width.
    if (widest < 0) {
        if (col < static_cast<int>(colWidths_.size()))
            colWidths_[col] = 0;
        widthsChanged();
        return;
    }
    // A header column may reach from its own left edge to the view's right edge; a scrolled column
    // may take the whole width beside the headers. Example: widest 90 with room 300 gives 94, and
    // widest 400 gives 298.
    const int room = col < sheet_->fixedCols() ? viewport()->width() - colLeft(col) : viewport()->width() - fixedWidth();
    setColWidth(col, std::min(widest + 4, room - 2));
}

void StringGrid::widthsChanged()
{
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

int StringGrid::fixedWidth() const
{
    if (!sheet_)
        return 0;
    int width = 0;
    // Each header column counts with its one-pixel line after it.
    for (int c = 0; c < sheet_->fixedCols(); ++c)
        width += colWidth(c) + 1;
    return width;
}

int StringGrid::fixedHeight() const
{
    // As with columns, each header row counts with its line below it.
    return sheet_ ? sheet_->fixedRows() * (rowHeight_ + 1) : 0;
}

int StringGrid::colsFitting(int left) const
{
    const int width = viewport()->width();
    int x = fixedWidth();
    int n = 0;
    // The last column counted must fit without its line. Example: width 300, headers 50 wide,
    // columns 64: the columns end at 114, 179 and 244 fit, and the next, ending at 309, does not,
    // so 3.
    for (int c = left; c < sheet_->colCount() && x + colWidth(c) <= width; ++c, ++n)
        x += colWidth(c) + 1;
    // At least one, so a page step and scrolling never stall on a column wider than the view.
    return std::max(1, n);
}

int StringGrid::leftShowing(int last) const
{
    const int room = viewport()->width() - fixedWidth();
    int left = last;
    int used = colWidth(last);
    // Walks left from `last` while the columns still fit beside the headers, never into them. The
    // last column counts even when it alone is wider than the room. Example: room 250, columns 64:
    // 64, 129 and 194 fit, and 259 does not, so left is last − 2.
    while (left > sheet_->fixedCols() && used + 1 + colWidth(left - 1) <= room) {
        --left;
        used += colWidth(left) + 1;
    }
    return left;
}

// Whole scrolled rows that fit below the headers; at least one.
int StringGrid::visibleRows() const
{
    // n rows need n × (h + 1) − 1 pixels, since the last line may fall off the view. Example:
    // height 200, one header row, rowHeight_ 20: (200 − 21 + 1) / 21 = 8, and 8 rows take 167 of
    // the 179 pixels.
    return std::max(1, (viewport()->height() - fixedHeight() + 1) / (rowHeight_ + 1));
}

int StringGrid::colLeft(int col) const
{
    // Meaningful only for a header column, or for a scrolled column at or right of leftCol_; a
    // column scrolled off to the left would get fixedWidth, and cellRect rules it out first.
    int x = 0;
    if (col < sheet_->fixedCols()) {
        for (int c = 0; c < col; ++c)
            x += colWidth(c) + 1;
        return x;
    }
    x = fixedWidth();
    for (int c = leftCol_; c < col; ++c)
        x += colWidth(c) + 1;
    return x;
}

int StringGrid::rowTop(int row) const
{
    if (row < sheet_->fixedRows())
        return row * (rowHeight_ + 1);
    // A scrolled row above topRow_ gets a negative top.
    return fixedHeight() + (row - topRow_) * (rowHeight_ + 1);
}

// The scroll bars count cells, not pixels: a value v shows fixed + v as the first
// scrolled column (row).
void StringGrid::updateScrollBars()
{
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    if (!sheet_) {
        h->setRange(0, 0);
        v->setRange(0, 0);
        return;
    }
    const int fc = sheet_->fixedCols();
    const int fr = sheet_->fixedRows();
    // The leftmost column possible is the one that shows the last column at the right edge, and
    // never a header column.
    const int maxLeft = std::max(fc, leftShowing(sheet_->colCount() - 1));
    // The last page stays full. Example: 100 rows, 1 header row, 8 visible: maxTop 92, so the
    // vertical range is 0 to 91.
    const int maxTop = std::max(fr, sheet_->rowCount() - visibleRows());
    leftCol_ = std::clamp(leftCol_, fc, maxLeft);
    topRow_ = std::clamp(topRow_, fr, maxTop);
    // Copied because setRange and setValue can emit valueChanged, and scrollContentsBy then
    // overwrites leftCol_ and topRow_ from a bar value that is still old.
    const int left = leftCol_;
    const int top = topRow_;
    h->setRange(0, maxLeft - fc);
    h->setPageStep(colsFitting(leftCol_));
    h->setSingleStep(1);
    v->setRange(0, maxTop - fr);
    v->setPageStep(visibleRows());
    v->setSingleStep(1);
    h->setValue(left - fc);
    v->setValue(top - fr);
    // Read back so leftCol_ and topRow_ always agree with what the bars hold.
    leftCol_ = fc + h->value();
    topRow_ = fr + v->value();
}

// The pixel deltas are ignored: the bars count cells, and the first scrolled column and row are
// read from their values.
void StringGrid::scrollContentsBy(int, int)
{
    if (!sheet_)
        return;
    leftCol_ = sheet_->fixedCols() + horizontalScrollBar()->value();
    topRow_ = sheet_->fixedRows() + verticalScrollBar()->value();
    // The editor moves with its cell, or closes if the cell scrolled out of sight.
    placeEditor();
    viewport()->update();
}

void StringGrid::scrollTo(int col, int row)
{
    if (!sheet_)
        return;
    // Header columns and rows are always on show and never scroll.
    if (col >= sheet_->fixedCols()) {
        int left = leftCol_;
        if (col < left)
            left = col;
        else if (col >= left + colsFitting(left))
            left = leftShowing(col);
        // Setting the bar calls scrollContentsBy, which updates leftCol_ and repaints.
        horizontalScrollBar()->setValue(left - sheet_->fixedCols());
    }
    if (row >= sheet_->fixedRows()) {
        int top = topRow_;
        if (row < top)
            top = row;
        else if (row >= top + visibleRows())
            top = row - visibleRows() + 1;
        verticalScrollBar()->setValue(top - sheet_->fixedRows());
    }
}

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // colsFitting and visibleRows depend on the viewport's size, so the ranges change with it.
    updateScrollBars();
    placeEditor();
}

common::Rect StringGrid::selection() const
{
    if (!sheet_)
        return {};
    // Both ends are inclusive, unlike the exclusive right and bottom of cellRect. Example: current
    // (3, 5) and anchor (1, 7) give {1, 5, 3, 7}.
    return common::Rect{std::min(sheet_->col(), anchorCol_), std::min(sheet_->row(), anchorRow_),
                        std::max(sheet_->col(), anchorCol_), std::max(sheet_->row(), anchorRow_)};
}

std::optional<common::Rect> StringGrid::cellRect(int col, int row) const
{
    if (!sheet_ || col < 0 || row < 0 || col >= sheet_->colCount() || row >= sheet_->rowCount())
        return std::nullopt;
    // A scrolled cell left of or above the view has no rectangle.
    if ((col >= sheet_->fixedCols() && col < leftCol_) || (row >= sheet_->fixedRows() && row < topRow_))
        return std::nullopt;
    const int x = colLeft(col);
    const int y = rowTop(row);
    // A cell only partly on show still gets its full rectangle.
    if (x >= viewport()->width() || y >= viewport()->height())
        return std::nullopt;
    return common::Rect{x, y, x + colWidth(col), y + rowHeight_};
}

std::optional<QPoint> StringGrid::cellAt(QPoint p) const
{
    if (!sheet_ || p.x() < 0 || p.y() < 0)
        return std::nullopt;
    // A column owns the line after it.
    int col = p.x() < fixedWidth() ? 0 : leftCol_;
    // Stops at the first column whose line is not left of p. Example: columns 64 wide from x 0:
    // p.x 64 is the line and belongs to column 0, and p.x 65 is in column 1.
    for (int x = colLeft(col); col < sheet_->colCount() && p.x() > x + colWidth(col); ++col)
        x += colWidth(col) + 1;
    // Rows repeat every rowHeight_ + 1 pixels; the line below a row belongs to that row.
    const int row = p.y() < fixedHeight() ? p.y() / (rowHeight_ + 1)
                                          : topRow_ + (p.y() - fixedHeight()) / (rowHeight_ + 1);
    if (col >= sheet_->colCount() || row >= sheet_->rowCount())
        return std::nullopt;
    return QPoint(col, row);
}

bool StringGrid::hasFocusInside() const
{
    // The current cell keeps its focus look while its editor holds the focus.
    return hasFocus() || editor_->hasFocus();
}

// ---- painting ---------------------------------------------------------------------

void StringGrid::paintEvent(QPaintEvent*)
{
    // Cleared here so that the next sheet change asks for another repaint.
    repaintQueued_ = false;
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    // Covers the area past the last cell too.
    painter.fillRect(QRect(0, 0, width, height), palette().color(QPalette::Base));
    if (!sheet_)
        return;

    const int fc = sheet_->fixedCols();
    const int fr = sheet_->fixedRows();
    std::vector<int> cols;
    std::vector<int> rows;
    // Header columns and rows first, then scrolled ones from leftCol_ and topRow_, up to the first
    // that starts past the viewport's edge.
    for (int c = 0; c < fc && colLeft(c) < width; ++c)
        cols.push_back(c);
    for (int c = leftCol_; c < sheet_->colCount() && colLeft(c) < width; ++c)
        cols.push_back(c);
    for (int r = 0; r < fr && rowTop(r) < height; ++r)
        rows.push_back(r);
    for (int r = topRow_; r < sheet_->rowCount() && rowTop(r) < height; ++r)
        rows.push_back(r);
    if (cols.empty() || rows.empty())
        return;

    // The lines: the area of the cells in the line colour; every cell then fills
    // its own rectangle, and the one-pixel gaps between them stay as lines.
    const int right = std::min(width, colLeft(cols.back()) + colWidth(cols.back()) + 1);
    const int bottom = std::min(height, rowTop(rows.back()) + rowHeight_ + 1);
    // The line colour first, then black over the header columns' strip and the header rows' strip,
    // so every line touching a header is dark.
    painter.fillRect(QRect(0, 0, right, bottom), kLineColour);
    painter.fillRect(QRect(0, 0, std::min(right, fixedWidth()), bottom), kFixedLineColour);
    painter.fillRect(QRect(0, 0, right, std::min(bottom, fixedHeight())), kFixedLineColour);

    // One canvas serves every cell; startCell resets it for each.
    PainterCanvas canvas(painter, font());
    auto paint = [&](int c, int r) {
        const int left = colLeft(c);
        paintCell(canvas, painter, c, r, common::Rect{left, rowTop(r), left + colWidth(c), rowTop(r) + rowHeight_});
    };
    // Scrolled cells first, kept out of the header area; the headers after them.
    painter.save();
    // paintCell's own clip intersects with this one.
    painter.setClipRect(QRect(fixedWidth(), fixedHeight(), width - fixedWidth(), height - fixedHeight()));
    for (int r : rows)
        for (int c : cols)
            if (c >= fc && r >= fr)
                paint(c, r);
    painter.restore();
    // Headers are painted last, without the band's clip.
    for (int r : rows)
        for (int c : cols)
            if (c < fc || r < fr)
                paint(c, r);
}

void StringGrid::paintCell(PainterCanvas& canvas, QPainter& painter, int col, int row,
                           const common::Rect& rect)
{
    const QPalette& pal = palette();
    CellState state;
    // Header cells are never selected or focused.
    state.fixed = col < sheet_->fixedCols() || row < sheet_->fixedRows();
    if (!state.fixed) {
        const common::Rect sel = selection();
        state.selected = col >= sel.left && col <= sel.right && row >= sel.top && row <= sel.bottom;
        state.focused = col == sheet_->col() && row == sheet_->row() && hasFocusInside();
        if (editCell_ && editCell_->x() == col && editCell_->y() == row)
            return; // the open editor shows this cell
    }
    // With the focus inside, the current cell is drawn unhighlighted with a dotted frame, and the
    // rest of the selection is highlighted. Without the focus, the current cell is highlighted
    // like the rest.
    const bool highlighted = state.selected && !state.focused;
    const common::Color text = fromQColor(pal.color(QPalette::WindowText));
    const common::Color highlightedText = fromQColor(pal.color(QPalette::HighlightedText));
    CellColours colours;
    if (highlighted) {
        colours.fill = fromQColor(pal.color(QPalette::Highlight));
        colours.text = highlightedText;
        colours.otherText = text;
        // Set only on highlighted cells, so that a brush chosen by the hook is mixed with the
        // selection colour there.
        colours.highlight = colours.fill;
    } else {
        colours.fill = fromQColor(pal.color(state.fixed ? QPalette::Button : QPalette::Base));
        colours.text = text;
        colours.otherText = highlightedText;
    }
    painter.save();
    // Intersects with the band clip of paintEvent; save and restore undo it for the next cell.
    painter.setClipRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), Qt::IntersectClip);
    canvas.startCell(rect, colours);
    canvas.fillRect(rect);
    // Fill and grid text come first, so the hook may paint over both; a hook that fills the whole
    // cell also clears the cut mark for the tooltip.
    canvas.cellText(rect.left + 2, rect.top + 2, sheet_->cell(col, row));

    if (onDrawCell)
        onDrawCell(canvas, col, row, rect, state);

    if (state.fixed) {
        // The raised edge: light along the top and left, dark along the bottom and
        // right, inside the cell.
        painter.setPen(pal.color(QPalette::Light));
        // Right and bottom are exclusive, so the edges are drawn at right − 1 and bottom − 1,
        // inside the cell.
        painter.drawLine(rect.left, rect.top, rect.right - 1, rect.top);
        painter.drawLine(rect.left, rect.top, rect.left, rect.bottom - 1);
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(rect.left, rect.bottom - 1, rect.right - 1, rect.bottom - 1);
        painter.drawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
    } else if (state.focused) {
        QPen pen(pal.color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen's rectangle spans width + 1 pixels, hence the − 1 to stay inside the
        // cell.
        painter.drawRect(QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
    }
    painter.restore();
}

// Paints the cell once more, on a scratch image, to learn whether its text is cut:
// the draw hook decides where the text goes, so only painting tells.
bool StringGrid::textCut(int col, int row)
{
    // Only a cell on show can be cut. The edited cell is never painted, so it reports false.
    const auto rect = cellRect(col, row);
    if (!rect)
        return false;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    PainterCanvas canvas(painter, font());
    paintCell(canvas, painter, col, row, *rect);
    return canvas.textCut();
}

void StringGrid::showCellTip(QHelpEvent* event)
{
    const auto cell = cellAt(event->pos());
    // Any tip already shown goes away, and the event is left unhandled.
    if (!cell || !textCut(cell->x(), cell->y())) {
        QToolTip::hideText();
        event->ignore();
        return;
    }
    const common::Rect r = *cellRect(cell->x(), cell->y());
    // The tip's rectangle is the cell, so the tip closes when the mouse leaves the cell.
    QToolTip::showText(event->globalPos(), QString::fromStdString(sheet_->cell(cell->x(), cell->y())), viewport(),
                       QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

bool StringGrid::viewportEvent(QEvent* event)
{
    // Tooltip events are always taken here; the rest go to the base class, which dispatches paint
    // and mouse events to the handlers.
    if (event->type() == QEvent::ToolTip) {
        showCellTip(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// ---- keys, mouse and the editor -----------------------------------------------------

bool StringGrid::navigate(int key, Qt::KeyboardModifiers modifiers)
{
    // Alt combinations are left to the window.
    if (!sheet_ || (modifiers & Qt::AltModifier))
        return false;
    // Extending moves the anchor, not the current cell. Without range selection, Shift moves the
    // current cell like a plain key.
    const bool extend = rangeSelect_ && (modifiers & Qt::ShiftModifier);
    const bool ctrl = modifiers & Qt::ControlModifier;
    int col = extend ? anchorCol_ : sheet_->col();
    int row = extend ? anchorRow_ : sheet_->row();
    switch (key) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    // Home goes to the first scrolled column, and Ctrl+Home to the first scrolled row as well.
    case Qt::Key_Home:
        col = sheet_->fixedCols();
        if (ctrl)
            row = sheet_->fixedRows();
        break;
    case Qt::Key_End:
        col = sheet_->colCount() - 1;
        if (ctrl)
            row = sheet_->rowCount() - 1;
        break;
    // A page is the number of whole rows on show.
    case Qt::Key_PageUp: row -= visibleRows(); break;
    case Qt::Key_PageDown: row += visibleRows(); break;
    default: return false;
    }
    // Moves stop at the scrolled area's edges. Example: Up on the first scrolled row clamps back
    // to it, and moveTo still runs.
    col = std::clamp(col, sheet_->fixedCols(), sheet_->colCount() - 1);
    row = std::clamp(row, sheet_->fixedRows(), sheet_->rowCount() - 1);
    moveTo(col, row, extend);
    return true;
}

void StringGrid::moveTo(int col, int row, bool extend)
{
    // Only the anchor moves: the sheet's current cell, and so its select event, stay as they are.
    if (extend) {
        anchorCol_ = col;
        anchorRow_ = row;
        scrollTo(col, row);
    } else {
        // The edit is recorded before the current cell changes.
        closeEditor();
        sheet_->selectCell(col, row); // the document's select event fires here
        // The anchor follows wherever the sheet put the current cell.
        anchorCol_ = sheet_->col();
        anchorRow_ = sheet_->row();
        scrollTo(sheet_->col(), sheet_->row());
    }
    viewport()->update();
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is dropped, so keypad arrows and Enter count as plain keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!sheet_) {
        event->ignore();
        return;
    }
    // Shortcuts first, then moves, then editing keys, and these only when the grid allows editing.
    if (spreadsheetKey(event)) {
        event->accept();
        return;
    }
    if (navigate(event->key(), mods)) {
        event->accept();
        return;
    }
    if (editing_) {
        const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Enter belongs to the grid: it opens and closes the editor, and never
        // reaches the window's default button.
        if (isEnterKey(event->key()) && plain) {
            if (isEditing())
                closeEditor();
            else
                openEditor();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_F2 && plain) {
            openEditor();
            event->accept();
            return;
        }
        // Backspace starts the cell afresh, as in a spreadsheet.
        if (event->key() == Qt::Key_Backspace && plain) {
            // The cell is emptied at once, not when the editor closes.
            startEditor(QString(), true);
            event->accept();
            return;
        }
        const QString text = event->text();
        // A printable key replaces the cell's text at once. Example: typing 5 on a cell holding 12
        // leaves 5 in the cell and in the editor.
        if (plain && !text.isEmpty() && text.at(0).isPrint()) {
            startEditor(text, true);
            event->accept();
            return;
        }
    }
    // Unhandled keys go on to the parent, such as the window's shortcuts.
    event->ignore();
}

void StringGrid::openEditor()
{
    // An open editor only takes the focus back.
    if (isEditing()) {
        editor_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (sheet_)
        startEditor(QString::fromStdString(sheet_->cell(sheet_->col(), sheet_->row())), false);
}

void StringGrid::startEditor(const QString& text, bool writeNow)
{
    // With editing off, typing, Backspace and input methods open nothing.
    if (!sheet_ || !editing_)
        return;
    // Set first: placeEditor and paintCell go by it.
    editCell_ = QPoint(sheet_->col(), sheet_->row());
    // closeEditor compares against this text to decide the undo step, and cancelEditor restores
    // it.
    editStartText_ = sheet_->cell(sheet_->col(), sheet_->row());
    // editOwnVersion_ follows the grid's own writes; any other version at closing means another
    // writer changed the sheet.
    editStartVersion_ = editOwnVersion_ = sheet_->contentVersion();
    anchorCol_ = sheet_->col();
    anchorRow_ = sheet_->row();
    // The cell must be on show, or placeEditor finds no rectangle and closes the editor again.
    scrollTo(sheet_->col(), sheet_->row());
    editor_->setFont(font());
    editor_->setText(text);
    placeEditor();
    // placeEditor closed it: the cell could not be shown.
    if (!editCell_)
        return;
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    if (writeNow)
        editorEdited(text);
    viewport()->update();
}

void StringGrid::placeEditor()
{
    if (!editCell_)
        return;
    const auto rect = cellRect(editCell_->x(), editCell_->y());
    // Clearing editCell_ there also lets paintCell draw the cell again.
    if (!rect) {
        closeEditor(); // scrolled out of sight
        return;
    }
    editor_->setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void StringGrid::closeEditor()
{
    if (!editCell_)
        return;
    const QPoint cell = *editCell_;
    // Cleared first, so the grid counts as not editing from here on and a nested call returns at
    // once.
    editCell_.reset();
    if (sheet_) {
        if (sheet_->contentVersion() != editOwnVersion_) {
            // A command changed the sheet while the cell was being edited.
            history_.clear();
        } else if (sheet_->cell(cell.x(), cell.y()) == editStartText_) {
            // Typed and typed back: nothing to undo, and nothing lost either.
            history_.carryOver(editStartVersion_, *sheet_);
        } else {
            // The many single-key writes become one undo step from the starting text to the final
            // one, recorded against the version from before the edit.
            common::EditStep step;
            step.cells.push_back(
                common::CellEdit{cell.x(), cell.y(), editStartText_, sheet_->cell(cell.x(), cell.y())});
            history_.record(*sheet_, std::move(step), editStartVersion_);
        }
    }
    // Take the focus back before hiding, or Qt would pass it on to the next control.
    if (editor_->hasFocus())
        setFocus(Qt::OtherFocusReason);
    // Hidden after the focus went back; the cell is then painted again.
    editor_->hide();
    viewport()->update();
}

void StringGrid::cancelEditor()
{
    if (!editCell_ || !sheet_)
        return;
    const QPoint cell = *editCell_;
    // The cell is restored only if no other writer touched the sheet and the text differs; after a
    // command's change, the cell is left as the command made it.
    if (sheet_->contentVersion() == editOwnVersion_ && sheet_->cell(cell.x(), cell.y()) != editStartText_) {
        writing_ = true;
        sheet_->setCell(cell.x(), cell.y(), editStartText_);
        writing_ = false;
        // The cell is as it was: the history goes on from here.
        history_.carryOver(editStartVersion_, *sheet_);
        // closeEditor then sees its own version and the starting text, and records no step.
        editOwnVersion_ = sheet_->contentVersion();
    }
    closeEditor();
}

void StringGrid::editorEdited(const QString& text)
{
    if (!sheet_ || !editCell_)
        return;
    // Keeps sheetChanged from copying the cell back into the editor while the user types.
    writing_ = true;
    sheet_->setCell(editCell_->x(), editCell_->y(), text.toStdString());
    writing_ = false;
    // The version after this write; the next check compares against it.
    editOwnVersion_ = sheet_->contentVersion();
}

common::CellRange StringGrid::selectedRange() const
{
    const common::Rect s = selection();
    return {s.left, s.top, s.right, s.bottom};
}

bool StringGrid::spreadsheetKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Ctrl+Shift+C copies the whole sheet, whatever is selected.
    if (key == Qt::Key_C && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        copyWholeSheet();
    } else if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo) || (key == Qt::Key_Y && mods == Qt::ControlModifier)) {
        redo();
    } else if (key == Qt::Key_Delete && mods == Qt::NoModifier) {
        clearSelection();
    } else {
        return false;
    }
    return true;
}

namespace {

void putOnClipboard(const common::Sheet& sheet, const common::CellRange& range)
{
    // The clipboard takes ownership of the data.
    auto* data = new QMimeData;
    // Quoted tab-separated text with CRLF line ends, and the same cells as HTML alongside it.
    data->setText(QString::fromStdString(common::sheetText(sheet, range, common::TextFormat::QuotedTsv, "\r\n")));
    // Other programs read the HTML as bytes: say which encoding they are in.
    data->setHtml(QString::fromStdString("<meta charset=\"utf-8\">\n" + common::sheetHtml(sheet, range)));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

void StringGrid::copySelection()
{
    if (sheet_)
        putOnClipboard(*sheet_, selectedRange());
}

void StringGrid::copyWholeSheet()
{
    if (sheet_)
        putOnClipboard(*sheet_, common::wholeSheet(*sheet_));
}

void StringGrid::paste()
{
    // With editing off, nothing is pasted.
    if (!sheet_ || !editing_)
        return;
    const common::TableRows table = common::parsePastedTable(QGuiApplication::clipboard()->text().toStdString());
    // Clipboard text that parses to no rows changes nothing.
    if (table.empty())
        return;
    const common::CellRange range = selectedRange();
    const unsigned long long before = sheet_->contentVersion();
    writing_ = true;
    // Pasted from the selection's top-left corner, with the selection passed along.
    common::PasteOutcome outcome = common::pasteTable(*sheet_, table, range.left, range.top, range);
    writing_ = false;
    // The whole paste is one undo step.
    history_.record(*sheet_, std::move(outcome.step), before);
    // Reported only when some cells stayed out. Example: 6 written and 2 left out give "已粘贴 6 格；2
    // 格…".
    if (outcome.leftOut > 0 && onNotice)
        onNotice("已粘贴 " + std::to_string(outcome.written) + " 格；" + std::to_string(outcome.leftOut)
                 + " 格落在表格之外或表头上，没有粘贴");
}

void StringGrid::selectAll()
{
    if (!sheet_)
        return;
    // Current cell on the first scrolled cell and anchor on the last cell select the whole
    // scrolled area; the view does not scroll.
    closeEditor();
    sheet_->selectCell(sheet_->fixedCols(), sheet_->fixedRows());
    anchorCol_ = sheet_->colCount() - 1;
    anchorRow_ = sheet_->rowCount() - 1;
    viewport()->update();
}

void StringGrid::clearSelection()
{
    if (!sheet_ || !editing_)
        return;
    const unsigned long long before = sheet_->contentVersion();
    writing_ = true;
    // The clear is recorded as one step, like a paste.
    common::EditStep step = common::clearRange(*sheet_, selectedRange());
    writing_ = false;
    history_.record(*sheet_, std::move(step), before);
}

bool StringGrid::undo()
{
    if (!sheet_)
        return false;
    // The history writes into the sheet; writing_ keeps sheetChanged from refreshing an open
    // editor meanwhile.
    writing_ = true;
    const bool done = history_.undo(*sheet_);
    writing_ = false;
    return done;
}

bool StringGrid::redo()
{
    if (!sheet_)
        return false;
    writing_ = true;
    const bool done = history_.redo(*sheet_);
    writing_ = false;
    return done;
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the editor are handled here.
    if (watched != editor_ || event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter and Alt+Enter are left to the editor.
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Enter closes the editor and keeps the current cell.
        closeEditor();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The vertical keys close the editor and move; Left and Right stay in the editor and move
        // its text cursor.
        closeEditor();
        navigate(key->key(), mods);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        closeEditor();
        // Tab leaves the grid as it does when the editor is closed; Shift+Tab moves back.
        focusNextPrevChild(key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    default:
        return false;
    }
}

void StringGrid::inputMethodEvent(QInputMethodEvent* event)
{
    // The first composition or commit of an input method opens the editor on the
    // current cell, as a typed character does, and the editor takes the event.
    if (!sheet_ || !editing_ || isEditing()
        || (event->commitString().isEmpty() && event->preeditString().isEmpty())) {
        // An open editor takes input method events itself; an event with neither composition nor
        // commit opens nothing.
        event->ignore();
        return;
    }
    // Opened empty and not written at once; the commit reaches the sheet through textEdited.
    startEditor(QString(), false);
    if (isEditing())
        QCoreApplication::sendEvent(editor_, event);
}

QVariant StringGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        // The input method is on only when a cell could be edited.
        return sheet_ != nullptr && editing_;
    case Qt::ImCursorRectangle:
        if (sheet_) {
            // The current cell, moved by the viewport's offset into the grid's coordinates, so the
            // candidate window appears beside the cell; an empty rectangle when it is not on show.
            if (const auto rect = cellRect(sheet_->col(), sheet_->row()))
                return QRect(viewport()->pos() + QPoint(rect->left, rect->top),
                             QSize(rect->right - rect->left, rect->bottom - rect->top));
        }
        return QRect();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !sheet_) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A header line wins over the cell under it; the drag remembers the column, its width and
    // where the mouse started.
    if (const auto col = colLineAt(event->position().toPoint())) {
        colDrag_ = ColDrag{*col, colWidth(*col), event->position().toPoint().x()};
        return;
    }
    const auto cell = cellAt(event->position().toPoint());
    // The top-left header cell selects everything.
    if (cell && cell->x() < sheet_->fixedCols() && cell->y() < sheet_->fixedRows()) {
        selectAll(); // the top-left header cell
        return;
    }
    if (!cell || cell->x() < sheet_->fixedCols() || cell->y() < sheet_->fixedRows())
        return; // header cells are never current
    // Shift-click extends only with range selection on.
    if (rangeSelect_ && (event->modifiers() & Qt::ShiftModifier)) {
        moveTo(cell->x(), cell->y(), true);
        return;
    }
    // A click on the edited cell returns the focus to the editor and keeps editing.
    if (isEditing() && *editCell_ == *cell) {
        editor_->setFocus(Qt::MouseFocusReason);
        return;
    }
    moveTo(cell->x(), cell->y(), false);
    // Dragging across cells selects only with range selection on.
    dragging_ = rangeSelect_;
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (colDrag_) {
        // The line follows the mouse but stays on show, where it can be grabbed again.
        const int most = viewport()->width() - 2 - colLeft(colDrag_->col);
        // The width follows the mouse's travel. Example: width 64, start at x 200, mouse at 230
        // gives 94. Bounded by `most`: in a 500-pixel view a column starting at 100 gets at most
        // 398, which keeps its line at 498.
        setColWidth(colDrag_->col, std::min(colDrag_->startWidth + p.x() - colDrag_->startX, most));
        return;
    }
    // The split cursor tells where a header line can be grabbed.
    if (!(event->buttons() & Qt::LeftButton)) {
        // The cursor changes only while no button is held.
        if (sheet_ && colLineAt(p))
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
    if (!dragging_ || !sheet_ || !(event->buttons() & Qt::LeftButton))
        return;
    // The point is clamped into the scrolled area, so a drag over the headers or past the view's
    // edge selects up to the edge cells.
    const QPoint inside(std::clamp(p.x(), fixedWidth(), std::max(fixedWidth(), viewport()->width() - 1)),
                        std::clamp(p.y(), fixedHeight(), std::max(fixedHeight(), viewport()->height() - 1)));
    if (const auto cell = cellAt(inside)) {
        // Moves within one cell cost nothing.
        if (cell->x() != anchorCol_ || cell->y() != anchorRow_)
            moveTo(cell->x(), cell->y(), true);
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A release ends both a selection drag and a column drag.
        dragging_ = false;
        colDrag_.reset();
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!sheet_ || event->button() != Qt::LeftButton)
        return;
    // Double-clicking a header line fits the column to its text.
    if (const auto col = colLineAt(event->position().toPoint())) {
        fitColWidth(*col);
        return;
    }
    const auto cell = cellAt(event->position().toPoint());
    // The first press already made the cell current, so the double click opens the editor on it.
    if (cell && cell->x() == sheet_->col() && cell->y() == sheet_->row())
        openEditor();
}

std::optional<int> StringGrid::colLineAt(QPoint p) const
{
    // Three pixels either side of the line.
    constexpr int kGrab = 3;
    // Lines are grabbed only in the header rows; without header rows, never.
    if (!sheet_ || p.y() < 0 || p.y() >= fixedHeight())
        return std::nullopt;
    std::optional<int> nearest;
    // Only distances up to kGrab count. The nearest line wins, and on a tie the earlier one.
    // Example: with lines at 64 and 70, p.x 66 grabs column 0.
    int nearestDistance = kGrab + 1;
    auto consider = [&](int col) {
        // The line is the pixel right after the cell.
        const int distance = std::abs(p.x() - (colLeft(col) + colWidth(col)));
        if (distance < nearestDistance) {
            nearest = col;
            nearestDistance = distance;
        }
    };
    const int width = viewport()->width();
    for (int c = 0; c < sheet_->fixedCols() && colLeft(c) < width; ++c)
        consider(c);
    for (int c = leftCol_; c < sheet_->colCount() && colLeft(c) < width; ++c)
        consider(c);
    return nearest;
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The current cell's look depends on the focus, so the grid repaints.
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The current cell's look depends on the focus, so the grid repaints.
    viewport()->update();
}

} // namespace kesui
