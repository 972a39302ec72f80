/*
 * Tests the help, about and splash windows through a TestEnv that records modal dialogs, shell
 * commands, opened URLs and messages instead of showing or running them. Each test gets a fresh
 * environment with all windows built in init, and drops it in cleanup. expectHelp queues a handler
 * that copies what the next modal help dialog shows into a ShownHelp and then closes it, so a test
 * fills a ShownHelp, triggers help, and compares afterwards. Data-driven cases use QTest `_data`
 * tables whose columns are fetched in the same order by the test slot.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "common/Controls.h"
#include "common/ImageControls.h"
#include "common/WindowSet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// readOnly is set only when the memo is both read-only and wraps at the widget width, so one flag
// covers both settings.
struct ShownHelp {
  QString caption, title, text;
  bool readOnly = false;
};
}  // namespace

class HelpWindows : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Records what the next help window shows.
  void expectHelp(ShownHelp& shown) {
    // The handler captures the ShownHelp by reference, so it must outlive the dialog run; two
    // calls queue two handlers, and helpWindowFillShowsTitleAndText relies on them serving two
    // dialogs in order.
    env->ui.modalHandlers << [&shown](QDialog* d) {
      shown.caption = d->windowTitle();
      shown.title = d->findChild<QLabel*>("lblTitolo")->text();
      auto* memo = d->findChild<QPlainTextEdit*>("txtGuida");
      shown.text = memo->toPlainText();
      shown.readOnly = memo->isReadOnly() && memo->lineWrapMode() == QPlainTextEdit::WidgetWidth;
      // Clicking the close button ends the modal run, so the call that opened the help returns to
      // the test.
      QTest::mouseClick(d->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
    };
  }

 private slots:
  // Windows are rebuilt for every test and row, so visibility or label text left by one case never
  // reaches the next.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Every help command of the shell shows its own title and its paragraphs, one blank line
  // between them.
  void helpCommands_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("main menu") << "frmAvvio"
                               << "Uno sguardo a Velontra Pro." << 48;
    QTest::newRow("plant archives") << "frmMenuImpianti"
                                    << "Archivio Impianti Termici." << 9;
    QTest::newRow("statistics") << "frmMenuStats"
                                << "Applicazione Statistiche Incassi." << 4;
    QTest::newRow("inventory") << "frmMenuRiepilogo"
                               << "Visualizzazione inventario merce." << 4;
    QTest::newRow("work sheets") << "frmLavoro"
                                 << "Schede di Lavoro." << 7;
  }
  // Clicking a window's help picture must open exactly one frmGuida. Its text is split on blank
  // lines, and each part must be one line longer than 20 characters ending in "." or ")". For
  // example, "Uno.\n\nDue." gives two parts, and "Uno." would fail the length check.
  void helpCommands() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);
    QWidget* w = WindowSet::find(window);
    w->show();
    ShownHelp shown;
    expectHelp(shown);
    QTest::mouseClick(w->findChild<QWidget*>("imgGuida"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmGuida"});
    QCOMPARE(shown.caption, QString(" Guida all'utilizzo del software"));
    QCOMPARE(shown.title, title);
    QVERIFY(shown.readOnly);
    const QStringList parts = shown.text.split("\n\n");
    QCOMPARE(parts.size(), paragraphs);
    for (const QString& p : parts) {
      QVERIFY2(p.size() > 20 && !p.contains('\n'), qPrintable(p));
      QVERIFY2(p.endsWith('.') || p.endsWith(')'), qPrintable(p));
    }
    QVERIFY(w->isVisible());  // the help returns to the window that asked for it
  }

  // HelpWindowFill accepts either a title with raw text or a HelpTopic, and the memo shows plain
  // "\n" line ends in both cases.
  void helpWindowFillShowsTitleAndText() {
    ShownHelp first, second;
    expectHelp(first);
    expectHelp(second);
    // The raw text uses CRLF blank lines, and the memo reads them back as "\n\n".
    HelpWindowFill(frmAvvio, "Primo argomento.", "Uno.\r\n\r\nDue.");
    HelpWindowFill(frmAvvio, HelpTopic{"Secondo argomento.", {"Tre.", "Quattro.", "Cinque."}});
    QCOMPARE(first.title, QString("Primo argomento."));
    QCOMPARE(first.text, QString("Uno.\n\nDue."));
    QCOMPARE(second.title, QString("Secondo argomento."));
    QCOMPARE(second.text, QString("Tre.\n\nQuattro.\n\nCinque."));
    // HelpText joins paragraphs with a CRLF blank line, so {"a","b"} becomes "a\r\n\r\nb".
    QCOMPARE(HelpText({"a", "b"}), QString("a\r\n\r\nb"));
  }

  // In the resource format, "#" lines are skipped and "[key] Title." starts a topic. Following
  // lines are trimmed and joined with one space into a paragraph, and any run of blank lines ends
  // the paragraph. CRLF is accepted. An unknown key or a missing file throws std::logic_error.
  void helpResourcesAreReadByTopic() {
    env->writeFile(
        "help.txt",
        "# a comment\n[uno] Primo.\nUna riga\n  spezzata in due.\n\n\nSeconda.\n[due] Secondo.\r\nSolo.\r\n");
    const HelpTopic uno = LoadHelpTopic(env->path("help.txt"), "uno");
    QCOMPARE(uno.title, QString("Primo."));
    // "Una riga" and "  spezzata in due." join into one paragraph. The two blank lines give a
    // single break, not an empty paragraph.
    QCOMPARE(uno.paragraphs, QStringList({"Una riga spezzata in due.", "Seconda."}));
    const HelpTopic due = LoadHelpTopic(env->path("help.txt"), "due");
    QCOMPARE(due.paragraphs, QStringList({"Solo."}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, LoadHelpTopic(env->path("help.txt"), "tre"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, LoadHelpTopic(env->path("nessuno.txt"), "uno"));
  }

  // The close-button hint is cleared, so the window can be left only through its own button.
  void helpWindowLooksAsDesigned() {
    TfrmGuida help(frmAvvio);
    QCOMPARE(help.size(), QSize(670, 572));
    QCOMPARE(help.control<QLabel>("lblTitolo")->text(), QString("Argomento della guida."));
    QCOMPARE(help.control<QLabel>("lblTitolo")->palette().color(QPalette::WindowText), Colors::crimson());
    QCOMPARE(help.control("txtGuida")->size(), QSize(625, 350));
    QCOMPARE(help.control<QLabel>("lnkWeb")->text(), QString("Visualizza guida completa in formato PDF"));
    QVERIFY(help.control<QLabel>("lnkWeb")->font().underline());
    QVERIFY(!(help.windowFlags() & Qt::WindowCloseButtonHint));
  }

  // The links: dark blue at rest and after a click, orange while the button is held on the
  // link or its picture; each hands its own text to the shell opener.
  void linksOfTheSmallWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    // The shell command keeps raw blanks inside quotes, while the opened URL carries the same text
    // percent-encoded (%20).
    const QString mailCommand = QString::fromUtf8(
        "\"mailto:assistenza@example.com?subject=Software Velontra Pro&body=Salve, desidererei avere le seguenti "
        "informazioni sul software in oggetto:\"");
    const QString mail =
        "mailto:assistenza@example.com?subject=Software%20Velontra%20Pro&body=Salve,%20desidererei%20avere%20le%20"
        "seguenti%20informazioni%20sul%20software%20in%20oggetto:";
    // "{dir}" is replaced by the test directory at comparison time. The help rows leave the text
    // column empty, so their link text is not checked here.
    const QString pdfCommand = "\"{dir}/Guida.pdf\"";
    QTest::newRow("help, link") << "guida"
                                << "lnkWeb"
                                << "file://{dir}/Guida.pdf"
                                << "" << pdfCommand;
    QTest::newRow("help, picture") << "guida"
                                   << "imgPDF"
                                   << "file://{dir}/Guida.pdf"
                                   << "" << pdfCommand;
    QTest::newRow("about, link") << "info"
                                 << "lnkWeb" << mail << "assistenza@example.com" << mailCommand;
    QTest::newRow("about, picture") << "info"
                                    << "imgEmail" << mail << "assistenza@example.com" << mailCommand;
    QTest::newRow("splash, link") << "splash"
                                  << "lnkWeb"
                                  << "http://www.example.com"
                                  << "www.example.com"
                                  << "www.example.com";
    QTest::newRow("splash, picture") << "splash"
                                     << "imgWeb"
                                     << "http://www.example.com"
                                     << "www.example.com"
                                     << "www.example.com";
  }
  void linksOfTheSmallWindows() {
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, command);
    // Each row names one of the three windows, and all of them share the DialogForm base for
    // control().
    std::unique_ptr<DialogForm> w;
    if (window == "guida") w = std::make_unique<TfrmGuida>(frmAvvio);
    if (window == "info") w = std::make_unique<TfrmInfo>(frmAvvio);
    if (window == "splash") w = std::make_unique<TfrmSplash>(frmAvvio);
    w->show();
    auto* link = w->control<QLabel>("lnkWeb");
    if (!text.isEmpty()) QCOMPARE(link->text(), text);
    QCOMPARE(TextColor(link), Colors::darkBlue());
    // Holding the button on either the link or its picture turns the link orange without opening
    // anything yet.
    QTest::mousePress(w->control(picture), Qt::LeftButton);
    QCOMPARE(TextColor(link), Colors::orange());
    QVERIFY(env->ui.opened.isEmpty());
    // Releasing the button restores dark blue and runs exactly one shell command and one URL open.
    QTest::mouseRelease(w->control(picture), Qt::LeftButton);
    QCOMPARE(TextColor(link), Colors::darkBlue());
    // replace changes the fetched copy in place, so the same value with the real directory is
    // compared.
    QCOMPARE(env->ui.shellCommands, QStringList{command.replace("{dir}", env->dir.path())});
    QCOMPARE(env->ui.opened.size(), 1);
    QCOMPARE(QString::fromLatin1(env->ui.opened.first().toEncoded()), url.replace("{dir}", env->dir.path()));
  }

  // Both captions begin with a blank, like the help caption. Clicking the splash close button
  // hides the splash.
  void aboutAndSplashWindows() {
    TfrmInfo about(frmAvvio);
    QCOMPARE(about.windowTitle(), QString(" Informazioni su Velontra Pro"));
    QCOMPARE(about.size(), QSize(473, 579));
    TfrmSplash splash(frmAvvio);
    QCOMPARE(splash.windowTitle(), QString(" Velontra Pro - Velontra Software"));
    QCOMPARE(splash.size(), QSize(661, 473));
    QCOMPARE(splash.control("imgLogo")->size(), QSize(625, 380));
    splash.show();
    QTest::mouseClick(splash.control("btnChiudi"), Qt::LeftButton);
    QVERIFY(!splash.isVisible());
  }
};

VELONTRA_TEST(HelpWindows)
#include "tst_HelpWindows.moc"
