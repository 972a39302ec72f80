/*
 * Checks the client card printed by frmAnagrafica's cmdStampa. It covers the label/value rows that
 * CardRowTexts builds from the editor's controls, and how the question, the "Copie:" prompt and
 * the print dialog decide what gets printed. It also checks where the words stand in the PDF
 * written to the environment's printFolder. Each case opens the editor afresh through
 * OpenClientEditor. The scripted ui answers the question, the prompt and the dialog, and every
 * printed copy becomes its own PDF.
 */
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "clients/TfrmAnagrafica.h"
#include "common/CardPrintout.h"
#include "common/Printing.h"
#include "tests/support/PdfText.h"
#include "tests/support/RealPrompt.h"
#include "tests/clients/ClientFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// The printed client card.
class ClientCardPrintout : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The click runs the whole sequence: the question, then the copies prompt, then the print
  // dialog.
  void print() { QTest::mouseClick(frmAnagrafica->control<QPushButton>("cmdStampa"), Qt::LeftButton); }
  QStringList pdfs() {
    // Sorted by name, "job-1 (2).pdf" comes before "job-1.pdf", because a blank sorts before a
    // dot.
    return QDir(env->ui.printFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
  }

 private slots:
  void init() { env = OpenClientEditor(); }
  void cleanup() { env.reset(); }

  void rowsAreBuiltFromTheCard() {
    // Blanks around the surname are trimmed, and the name follows it after one space.
    frmAnagrafica->control<QLineEdit>("txtCognome")->setText(" Rossi ");
    frmAnagrafica->control<QLineEdit>("txtNome")->setText("Mario");
    frmAnagrafica->control<QLineEdit>("txtComune")->setText("Milano");
    frmAnagrafica->control<QCheckBox>("chkProprietario")->setChecked(true);
    frmAnagrafica->control<QCheckBox>("chkAmministratore")->setChecked(true);
    const auto rows = CardRowTexts(frmAnagrafica, ClientCardRows());
    // There are 19 rows in all, whatever is filled.
    QCOMPARE(rows.size(), 19);
    QCOMPARE(rows[0], qMakePair(QString("Cognome e nome Cliente:"), QString("Rossi Mario")));
    // With only the town filled, the fixed separators of the address row remain around it.
    QCOMPARE(rows[3], qMakePair(QString("Indirizzo:"), QString(",   -  Milano ")));
    QCOMPARE(rows[4].second, QString("Amministratore di Condominio"));  // the last ticked role
    QCOMPARE(rows[11].second, QString("N.  - Scadenza: "));            // separators around empty texts
    QCOMPARE(rows[18].first, QString("Note:"));
    frmAnagrafica->control<QCheckBox>("chkProprietario")->setChecked(false);
    frmAnagrafica->control<QCheckBox>("chkAmministratore")->setChecked(false);
    // With no role ticked, the role row's value is empty.
    QCOMPARE(CardRowTexts(frmAnagrafica, ClientCardRows())[4].second, QString());
  }

  void copies_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dialog");  // copies left in the print dialog; 0: as the prompt set it
    QTest::addColumn<QStringList>("files");
    QTest::newRow("two") << "2" << 0 << QStringList{"job-1 (2).pdf", "job-1.pdf"};
    // A count changed in the dialog wins over the one typed in the prompt.
    QTest::newRow("three changed to two in the dialog") << "3" << 2 << QStringList{"job-1 (2).pdf", "job-1.pdf"};
    // A leading blank, a letter l or an empty text all give a single copy.
    QTest::newRow("leading blank means one") << " 2" << 0 << QStringList{"job-1.pdf"};
    QTest::newRow("letter l means one") << "l" << 0 << QStringList{"job-1.pdf"};
    QTest::newRow("empty means one") << "" << 0 << QStringList{"job-1.pdf"};
  }
  void copies() {
    QFETCH(QString, typed);
    QFETCH(int, dialog);
    QFETCH(QStringList, files);
    env->ui.inputAnswers = {typed};
    if (dialog) env->ui.printCopies = dialog;
    print();
    QCOMPARE(env->ui.prompts, QStringList{"Copie:"});
    QCOMPARE(pdfs(), files);
  }

  // The program's own copies prompt opens on "1" selected. The first click into it keeps the
  // figure selected, so "3" typed prints three copies, not thirteen; a second click places the
  // cursor as usual.
  void copiesTypedIntoTheRealPrompt_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("jobs");
    QTest::newRow("a click, then 3") << 1 << "3" << 3;
    QTest::newRow("a second click places the cursor") << 2 << "13" << 13;
  }
  void copiesTypedIntoTheRealPrompt() {
    QFETCH(int, clicks);
    QFETCH(QString, entered);
    QFETCH(int, jobs);
    // The program's real prompt is shown, while the print dialog stays scripted.
    RealPromptUi ui(env->ui);
    // The prompt is clicked clicks times and then "3" is typed. One click keeps the preset "1"
    // selected, so it is replaced by 3. A second click places the cursor after the 1, giving 13.
    const auto prompt = DrivePrompt(clicks, "3");
    print();
    QVERIFY(prompt->shown);
    QCOMPARE(env->ui.printFiles.size(), 1);  // one print dialog, scripted
    QCOMPARE(pdfs().size(), jobs);
    QCOMPARE(prompt->entered, entered);
  }

  void nothingIsPrinted_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("no to the question") << 0;
    QTest::newRow("cancelled prompt") << 1;
    QTest::newRow("cancelled print dialog") << 2;
    QTest::newRow("copies too large") << 3;
  }
  void nothingIsPrinted() {
    QFETCH(int, step);
    // Step 0 answers No to the question. Step 1 scripts no prompt answer, which this row takes as
    // cancelling the prompt.
    if (step == 0) env->ui.answers = {MessageAnswer::No};
    // Step 2 answers 1 and then rejects the dialog. Step 3 answers an eleven-digit count, which is
    // refused with kInvalidCopiesText.
    if (step >= 2) env->ui.inputAnswers = {step == 3 ? QString("99999999999") : QString("1")};
    env->ui.printAccepted = step != 2;
    print();
    QVERIFY(pdfs().isEmpty());
    if (step == 3) QCOMPARE(env->ui.lastText(), QString::fromUtf8(kInvalidCopiesText));
  }

  // Row k stands at (2k + 1)·hY, the footer of 19 rows at 41·hY, labels at hX and values at
  // 15·hX, where hX = hY is the line height of the 14-unit title font (about 11.9 points).
  void rowsStandAtOddStepsOfTheTitleLineHeight() {
    frmAnagrafica->control<QLineEdit>("txtCognome")->setText("Rossi");
    env->ui.inputAnswers = {QString("1")};
    print();
    // The PDF's words come with their positions.
    QList<PdfWord> words = PdfWords(env->ui.printFolder + "/job-1.pdf");
    // Sorting by rounded height, then by x, puts each line's words in reading order.
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
      return std::pair(qRound(a.y), a.x) < std::pair(qRound(b.y), b.x);
    });
    // The first word of each printed line: title, 19 labels, footer.
    QList<PdfWord> starts;
    for (const PdfWord& w : words)
      if (starts.isEmpty() || w.y > starts.last().y + 1) starts.append(w);
    // That gives 21 lines: the title, 19 rows and the footer.
    QCOMPARE(starts.size(), 21);
    QCOMPARE(starts.first().text, QString("SCHEDA"));
    QCOMPARE(starts.last().text, QString("Stampa"));
    // The title stands at hY and row 1 at 3·hY, so half their distance is hY.
    const double hY = (starts[1].y - starts[0].y) / 2;
    QVERIFY2(hY > 11.5 && hY < 12.3, qPrintable(QString::number(hY)));
    // Line k stands 2k·hY below the title. Index 20 is the footer: 41·hY minus the title's hY
    // gives 40·hY.
    for (int k = 1; k <= 20; ++k) QVERIFY(qAbs(starts[k].y - starts[0].y - 2 * k * hY) < 0.2);
    const double margin = starts[0].x - hY;  // the printable area's own offset on the sheet
    // Every line starts one hX from the printable area's left edge.
    for (const PdfWord& start : starts) QVERIFY(qAbs(start.x - margin - hY) < 0.2);
    const auto value = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Rossi"; });
    QVERIFY(value != words.end());
    // Values start at 15·hX.
    QVERIFY(qAbs(value->x - margin - 15 * hY) < 0.2);
  }

  void thePageReadsAsTheCard() {
    frmAnagrafica->control<QLineEdit>("txtCognome")->setText("Rossi");
    frmAnagrafica->control<QLineEdit>("txtNome")->setText("Mario");
    frmAnagrafica->control<QLineEdit>("txtNote")->setText(QString(200, u'x'));
    env->ui.inputAnswers = {QString("1")};
    print();
    // The first message is the print question.
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare la presente scheda?"));
    const QString text = PdfLayoutText(env->ui.printFolder + "/job-1.pdf");
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 21, qPrintable(text));
    QCOMPARE(lines[0].trimmed(), QString("SCHEDA CLIENTE"));
    QVERIFY(lines[1].contains(QRegularExpression("^\\s*Cognome e nome Cliente:\\s+Rossi Mario")));
    const char* labels[] = {"Ragione Sociale:", "Recapito preferenziale:", "Indirizzo:", "Titolo di responsabilità:",
                            "Tel. casa:", "Tel. ufficio:", "Tel. cellulare:", "Fax:", "E-mail:", "Codice fiscale:",
                            "Carta di credito:", "Partita IVA:", "IBAN:", "Tipologia impianto:", "Matricola:",
                            "Fabbricante e modello:", "Questioni in sospeso:", "Note:"};
    for (int i = 0; i < 18; ++i) QVERIFY2(lines[i + 2].trimmed().startsWith(QString::fromUtf8(labels[i])), qPrintable(lines[i + 2]));
    QVERIFY(lines[20].contains("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    // A long note stays on its line and is clipped at the page's edge.
    QVERIFY(!lines[19].contains(QString(200, u'x')));
  }
};

VELONTRA_TEST(ClientCardPrintout)
#include "tst_ClientCardPrintout.moc"
