#include "common/ui/Application.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/FileTypes.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TableFiles.h"

#include "common/Failure.h"
#include "support/MemoryFailureSink.h"
#include "support/TempFolder.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QMap>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using wintest::answerNext;

// Clicks the dialog's Open or Save button.
void confirm(QFileDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no Open or Save button";
}

void typeIntoNameBox(QFileDialog* dialog, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
}

// Types a path into the name box and confirms it. (The text is set at once rather
// than key by key: on the offscreen platform the name box's completion popup cannot
// grab the keyboard and swallows the first confirmation.)
void choosePath(QFileDialog* dialog, const QString& path)
{
    typeIntoNameBox(dialog, path);
    confirm(dialog);
}

TEST(FileFilter, PipeFiltersBecomeQtFilters)
{
    struct Case {
        QString in, out;
    } cases[] = {
        {QStringLiteral("Kestrun数据 (卡方计算)|*.ks3|所有文件|*.*"),
         QStringLiteral("Kestrun数据 (卡方计算) (*.ks3);;所有文件 (*.*)")},
        {QStringLiteral("Kestrun数据|*.ks|所有文件|*.*"), QStringLiteral("Kestrun数据 (*.ks);;所有文件 (*.*)")},
        {QStringLiteral("Texts|*.txt;*.csv"), QStringLiteral("Texts (*.txt *.csv)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kesui::qtFileFilter(c.in), c.out) << c.in.toStdString();
}

// Which files of a folder are opened or read while it is watched.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::string& folder) : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(watch_, 0);
        EXPECT_GE(::inotify_add_watch(watch_, folder.c_str(), IN_OPEN | IN_ACCESS), 0);
    }
    ~OpenedFiles() { ::close(watch_); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    // The names opened or read so far, in order; the folder itself is left out (a
    // dialog lists it).
    std::string names() const
    {
        std::string opened;
        alignas(inotify_event) char events[4096];
        ssize_t got;
        while ((got = ::read(watch_, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len && event->name[0])
                    opened += std::string(event->name) + " ";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }

private:
    int watch_;
};

class FileDialog : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QString::fromStdString(folder.file(name.toStdString())); }

    testsupport::TempFolder folder;
    kesui::QtFileChooser chooser{nullptr, QStringLiteral("Kestrun数据 (卡方计算)|*.ks3|所有文件|*.*"),
                                 QStringLiteral("ks3"), QStringLiteral("卡方计算数据")};
};

// The dialogs speak Chinese, their type column names the tool's files, and nothing
// in the folder is opened to tell its type.
TEST_F(FileDialog, SpeaksChineseAndNamesTheToolsFiles)
{
    for (const char* name : {"东冬.ks3", "UPPER.KS3", "notes.txt"}) {
        QFile file(path(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("2\n");
    }
    const OpenedFiles opened(folder.path());
    QStringList buttons;
    QString lookIn;
    QMap<QString, QString> types;
    answerNext<QFileDialog>([&](QFileDialog* d) {
        for (QAbstractButton* b : d->findChild<QDialogButtonBox*>("buttonBox")->buttons())
            buttons.append(b->text());
        if (auto* label = d->findChild<QLabel*>("lookInLabel"))
            lookIn = label->text();
        auto* model = d->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        d->setDirectory(path({}));
        // The types come from a thread of the dialog's, a moment later.
        const auto typeOf = [&](const char* name) {
            const QModelIndex index = model->index(path(QString::fromUtf8(name)));
            return model->data(index.siblingAtColumn(2)).toString();
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return typeOf("notes.txt") != QString() && typeOf("东冬.ks3") != QString(); }, 5000));
        for (const char* name : {"东冬.ks3", "UPPER.KS3", "notes.txt"})
            types[QString::fromUtf8(name)] = typeOf(name);
        d->reject();
    });
    EXPECT_FALSE(chooser.chooseOpenFile());
    EXPECT_TRUE(buttons.contains(QStringLiteral("取消"))) << buttons.join(',').toStdString();
    EXPECT_EQ(lookIn.toStdString(), "查找范围：");
    EXPECT_EQ(types[QStringLiteral("东冬.ks3")], QStringLiteral("卡方计算数据"));
    EXPECT_EQ(types[QStringLiteral("UPPER.KS3")], QStringLiteral("卡方计算数据"));
    EXPECT_EQ(types[QStringLiteral("notes.txt")].toStdString(), "纯文本文档");
    EXPECT_EQ(opened.names(), "");
}

// The dialog asks the type and icon of every file in view. Telling them from a
// file's contents would open it, and a file whose reading never ends (/proc/kmsg
// waits for the kernel's next message) would hold up the dialog for good: they come
// from the name alone, and no file is opened, whatever its name.
TEST(FileTypes, ComeFromTheNameWithoutOpeningTheFile)
{
    testsupport::TempFolder folder;
    const std::string names[] = {"kmsg", "data.ks3", "notes.txt"};
    for (const std::string& name : names) {
        QFile file(QString::fromStdString(folder.file(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x7f" "ELF not really");
    }
    const OpenedFiles opened(folder.path());

    kesui::ToolFileTypes types(QStringLiteral("ks3"), QStringLiteral("卡方计算数据"));
    for (const std::string& name : names) {
        const QFileInfo info(QString::fromStdString(folder.file(name)));
        EXPECT_FALSE(types.type(info).isEmpty()) << name;
        types.icon(info);
    }
    EXPECT_EQ(types.type(QFileInfo(QString::fromStdString(folder.file("data.ks3")))), QStringLiteral("卡方计算数据"));

    EXPECT_EQ(opened.names(), "");
}

TEST_F(FileDialog, OpenAcceptsAMissingFileAddsTheExtensionAndRemembersThePath)
{
    QStringList filters;
    answerNext<QFileDialog>([&](QFileDialog* d) {
        filters = d->nameFilters();
        choosePath(d, path("missing"));
    });
    const auto chosen = chooser.chooseOpenFile();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QString::fromStdString(*chosen), path("missing.ks3"));
    EXPECT_EQ(filters, QStringList({"Kestrun数据 (卡方计算) (*.ks3)", "所有文件 (*.*)"}));

    QStringList shown;
    answerNext<QFileDialog>([&](QFileDialog* d) {
        shown = d->selectedFiles();
        d->reject();
    });
    EXPECT_FALSE(chooser.chooseOpenFile()) << "cancel";
    EXPECT_EQ(shown, QStringList{path("missing.ks3")}) << "the open dialog starts with the last path";
}

// The tables "取盘" counts are a further entry of the open dialog, after the tool's
// own filter; the save dialog offers the tool's filter alone. Choosing the entry
// shows the tables.
TEST_F(FileDialog, OpenAlsoOffersTheTablesOfRhymeWords)
{
    kesui::QtFileChooser withTables{nullptr, QStringLiteral("Kestrun数据 (卡方计算)|*.ks3|所有文件|*.*"),
                                    QStringLiteral("ks3"), QStringLiteral("卡方计算数据"), kesui::rhymeTableFilter()};
    QStringList openFilters;
    QString selected;
    answerNext<QFileDialog>([&](QFileDialog* d) {
        openFilters = d->nameFilters();
        selected = d->selectedNameFilter();
        d->reject();
    });
    EXPECT_FALSE(withTables.chooseOpenFile());
    EXPECT_EQ(openFilters, QStringList({"Kestrun数据 (卡方计算) (*.ks3)", "所有文件 (*.*)", "韵字表 (*.tsv *.csv *.txt)"}));
    EXPECT_EQ(selected, QStringLiteral("Kestrun数据 (卡方计算) (*.ks3)"));

    QStringList saveFilters;
    answerNext<QFileDialog>([&](QFileDialog* d) {
        saveFilters = d->nameFilters();
        d->reject();
    });
    EXPECT_FALSE(withTables.chooseSaveFile("东.ks3"));
    EXPECT_EQ(saveFilters, QStringList({"Kestrun数据 (卡方计算) (*.ks3)", "所有文件 (*.*)"}));
}

TEST(TableFiles, TheExtensionOfTheNameMakesATable)
{
    const struct {
        const char* path;
        bool table;
    } cases[] = {
        {"韵谱.tsv", true},   {"/home/a/b.CSV", true}, {"poems.Txt", true},    {"东冬.ks3", false},
        {"tsv", false},       {"a.tsv.ks", false},     {"/data.tsv/东.ks", false}, {"a.tsvx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kesui::isRhymeTablePath(c.path), c.table) << c.path;
}

TEST_F(FileDialog, SaveStartsWithTheProposedNameAndReplacesWithoutAQuestion)
{
    QFile existing(path("东冬.ks3"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    QStringList shown;
    answerNext<QFileDialog>([&](QFileDialog* d) {
        shown = d->selectedFiles();
        confirm(d); // take the proposed (existing) file as it is
    });
    const auto chosen = chooser.chooseSaveFile(path("东冬.ks3").toStdString());
    EXPECT_EQ(shown, QStringList{path("东冬.ks3")});
    ASSERT_TRUE(chosen) << "no question was asked before replacing";
    EXPECT_EQ(QString::fromStdString(*chosen), path("东冬.ks3"));

    answerNext<QFileDialog>([&](QFileDialog* d) { choosePath(d, path("new")); });
    const auto typed = chooser.chooseSaveFile(".ks3");
    ASSERT_TRUE(typed);
    EXPECT_EQ(QString::fromStdString(*typed), path("new.ks3"));
}

TEST(FailureBox, AFailureEndsTheCommandAndShowsTheErrorBox)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    answerNext<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    kesui::MessageBoxes boxes;
    bool after = false;
    const bool ran = kesui::runCommand(boxes, [&] {
        throw common::Failure("Disk full");
        after = true;
    });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(after);
    EXPECT_EQ(text, "Disk full.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(title.toStdString(),
              common::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_EQ(title, kesui::applicationTitle());
}

// The detail goes under the message as the box's informative text, cut as the
// message is but with no full stop of its own; without one there is none.
TEST(FailureBox, TheDetailIsTheInformativeText)
{
    std::string twelveLines = "x.ks3";
    for (int i = 2; i <= 12; ++i)
        twelveLines += "\n第 " + std::to_string(i) + " 行";
    std::string tenLines = twelveLines.substr(0, twelveLines.find("\n第 11 行")) + "…";
    const struct {
        std::string detail;
        std::string informative;
    } cases[] = {
        {"", ""},
        {"x.ks2，第 3 行\n应为辙数", "x.ks2，第 3 行\n应为辙数"},
        {"<b>x</b>.ks2", "<b>x</b>.ks2"},
        {twelveLines, tenLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        QString text, informative;
        Qt::TextFormat format = Qt::AutoText;
        answerNext<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            informative = box->informativeText();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
                format = label->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        kesui::MessageBoxes boxes;
        kesui::runCommand(boxes, [&] { throw common::Failure("'x' is not a valid integer value", c.detail); });
        EXPECT_EQ(text, "'x' is not a valid integer value.");
        EXPECT_EQ(informative.toStdString(), c.informative);
        if (!c.detail.empty()) {
            EXPECT_EQ(format, Qt::PlainText) << "a file's name is no markup";
        }
    }
}

TEST(FailureBox, ACommandThatRunsToItsEndShowsNothing)
{
    testsupport::MemoryFailureSink sink;
    int runs = 0;
    EXPECT_TRUE(kesui::runCommand(sink, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_FALSE(kesui::runCommand(sink, [] { throw common::Failure("'x' is not a valid integer value"); }));
    EXPECT_EQ(sink.shown, std::vector<std::string>{"'x' is not a valid integer value"});
    EXPECT_EQ(sink.details, std::vector<std::string>{""});
    EXPECT_FALSE(kesui::runCommand(sink, [] { throw common::Failure("File not found", "x.ks"); }));
    EXPECT_EQ(sink.details, (std::vector<std::string>{"", "x.ks"}));
}

TEST(MessageBox, ThePlainBoxHasNoIconAndOneOk)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    answerNext<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    kesui::MessageBoxes boxes;
    boxes.showMessage("T = 1.5");
    EXPECT_EQ(text, "T = 1.5");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(title, kesui::applicationTitle());
}

// A text of many lines (a table's counting report) keeps the box on the screen: the
// box shows its first ten lines and the whole text in its details; a file's text is
// never read as markup.
TEST(MessageBox, ALongTextScrollsInTheDetails)
{
    std::string report = "<b>东</b>";
    for (int i = 2; i <= 300; ++i)
        report += "\n第 " + std::to_string(i) + " 行";
    const struct {
        std::string text;
        int shownLines;
        bool details;
    } cases[] = {
        {"T = 1.5", 1, false},
        {report, 10, true},
    };
    for (const auto& c : cases) {
        QString text, details;
        Qt::TextFormat format = Qt::AutoText;
        int height = 0;
        answerNext<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            details = box->detailedText();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                format = label->textFormat();
            height = box->height();
            box->button(QMessageBox::Ok)->click();
        });
        kesui::MessageBoxes boxes;
        boxes.showMessage(c.text);
        EXPECT_EQ(text.count(QLatin1Char('\n')) + 1, c.shownLines);
        EXPECT_TRUE(c.text.starts_with(text.chopped(c.details ? 1 : 0).toStdString())) << "the first lines, cut with …";
        EXPECT_EQ(details.toStdString(), c.details ? c.text : "");
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_LT(height, 600);
    }
}

// Sets environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~EnvironmentGuard()
    {
        for (const auto& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

TEST(Start, WithoutADisplayTheToolSaysSo)
{
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool refused;
    } cases[] = {
        {nullptr, nullptr, nullptr, true},   {nullptr, ":0", nullptr, false},
        {nullptr, nullptr, "wayland-0", false}, {"offscreen", nullptr, nullptr, false},
        {nullptr, "", "", true},
    };
    EnvironmentGuard guard({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    auto set = [](const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    for (const Case& c : cases) {
        set("QT_QPA_PLATFORM", c.platform);
        set("DISPLAY", c.display);
        set("WAYLAND_DISPLAY", c.wayland);
        const std::string message = kesui::missingDisplayMessage("KESTRUN3");
        if (c.refused) {
            EXPECT_EQ(message.rfind("KESTRUN3: no display found", 0), 0u) << message;
        } else {
            EXPECT_EQ(message, "");
        }
    }
}

TEST(Start, TheFontsShowChinese)
{
    for (const QFont& font : {kesui::songFont(12), kesui::sansFont(11)}) {
        EXPECT_GT(font.pixelSize(), 0);
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x4E1C))) << font.family().toStdString(); // 东
    }
    EXPECT_EQ(kesui::songFont(12).pixelSize(), 12);
}

// Characters past the basic CJK block are drawn, not left as the empty box of a
// character no installed face has: each looks unlike that box and unlike the other.
TEST(Start, TheGridFontShowsRareCharacters)
{
    const QFont font = kesui::songFont(12);
    const auto drawn = [&font](char32_t c) {
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QString::fromUcs4(&c, 1));
        return image;
    };
    const QImage missing = drawn(U'\U0010FFFD'); // private use: no face has it
    const QImage ext_b = drawn(U'\U00020000');   // 𠀀
    const QImage ext_b2 = drawn(U'\U0002A6A5');  // 𪚥
    EXPECT_NE(ext_b, missing);
    EXPECT_NE(ext_b2, missing);
    EXPECT_NE(ext_b, ext_b2);
}

} // namespace
