#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "common/FieldEvents.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/TestMain.h"

namespace {
const QStringList kChainA{
    "txtNumRapporto", "txtData",       "txtPagina",        "txtPagTot",    "txtCatasto",      "txtPotenzaMax",
    "txtComuneImp",   "txtProvImp",    "txtIndirizzoImp",  "txtNumImp",    "txtPalImp",       "txtScaImp",
    "txtIntImp",      "txtCognomeResp", "txtNomeResp",     "txtCodFiscResp", "txtRagioneResp", "txtIvaResp",
    "txtIndirizzoResp", "txtNumResp",  "txtComuneResp",    "txtProvResp",  "txtRagioneMan",   "txtIvaMan",
    "txtIndirizzoMan", "txtNumMan",    "txtComuneMan",     "txtProvMan",   "txtPagina"};
const QStringList kChainB{"txtRaccomanda", "txtArrivo", "txtPartenza", "txtTecnico", "txtRaccomanda"};
const QStringList kChainF{"txtOsservazioni", "txtRaccomandazioni", "txtPrescrizioni", "txtAnnotazioni",
                          "txtOsservazioni"};
}  // namespace

// The report editor's fields: the Enter chains of each section, the cut to the record's
// capacity, the digits of the VAT numbers, the capitals of codes, the glow.
class ReportFields : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  // Shows the section holding a control, as the user would before reaching it.
  void reveal(QWidget* c) {
    for (const QChar letter : QStringLiteral("ABCDEF"))
      if (Control(w, QStringLiteral("panSezione") + letter)->isAncestorOf(c) && !c->isVisible())
        ClickCommand(w, QStringLiteral("cmdSezione") + letter);
  }
  QWidget* focus(const QString& name) {
    QWidget* c = Control(w, name);
    reveal(c);
    c->setFocus();
    return c;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Enter moves along each section's chain and never out of the section; A's loop closes past
  // the number and the date, C's one field leads to its first box.
  void enterMovesAlongTheChains_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("A") << "AllegatoII" << kChainA;
    QTest::newRow("B") << "AllegatoII" << kChainB;
    QTest::newRow("C") << "AllegatoII" << QStringList{"txtDurezza", "chkRiscaldaNR"};
    QTest::newRow("E") << "AllegatoII"
                       << QStringList{"txtGruppo",   "txtDataInst", "txtFabbricante", "txtModello",   "txtMatricola",
                                      "txtMax",      "txtUtile",    "txtAltroComb",   "txtCanale",    "txtFumi",
                                      "txtO2",       "txtCO2",      "txtCorretto",    "txtComburente", "txtBacharach",
                                      "txtModulo",   "txtRendComb", "txtRendMin",     "txtGruppo"};
    QTest::newRow("F") << "AllegatoII" << kChainF;
    QTest::newRow("III A") << "AllegatoIII" << kChainA;
    QTest::newRow("III B") << "AllegatoIII" << kChainB;
    QTest::newRow("III C") << "AllegatoIII" << QStringList{"txtDurezza", "chkTrattamentoNR"};
    // Across the boxes of the chiller's kind to the fuel of a direct flame, and round.
    QTest::newRow("III E") << "AllegatoIII"
                           << QStringList{"txtGruppo",      "txtCircuiti", "txtFabbricante",    "txtModello",
                                          "txtMatricola",   "txtFiammaComb", "txtPotFrigorifera", "txtPotTermica",
                                          "txtSurriscalda", "txtRaffredda", "txtCondens",        "txtEvapor",
                                          "txtIngEst",      "txtUscEst",   "txtIngUte",         "txtUscUte",
                                          "txtCircuito",    "txtGruppo"};
    QTest::newRow("III F") << "AllegatoIII" << kChainF;
    QTest::newRow("IV A") << "AllegatoIV" << kChainA;
    QTest::newRow("IV B") << "AllegatoIV" << kChainB;
    QTest::newRow("IV C") << "AllegatoIV" << QStringList{"txtDurezza", "chkRiscaldaNR"};
    // The exchanger's measures, which the card shows in section D.
    QTest::newRow("IV D") << "AllegatoIV"
                          << QStringList{"txtEsterna",   "txtMandataPri", "txtRitornoPri", "txtPotTermica",
                                         "txtFluidoPri", "txtMandataSec", "txtRitornoSec", "txtEsterna"};
    QTest::newRow("IV E") << "AllegatoIV"
                          << QStringList{"txtScambiatore",   "txtFabbricante",        "txtModello",
                                         "txtMatricola",     "txtPotTermicaNom",      "txtAltroAlimentazione",
                                         "txtAltroFluido",   "txtScambiatore"};
    QTest::newRow("IV F") << "AllegatoIV" << kChainF;
    QTest::newRow("V A") << "AllegatoV" << kChainA;
    QTest::newRow("V B") << "AllegatoV" << kChainB;
    QTest::newRow("V C") << "AllegatoV" << QStringList{"txtDurezza", "chkTrattamentoNR"};
    QTest::newRow("V E") << "AllegatoV"
                         << QStringList{"txtCogeneratore", "txtTipologia",   "txtFabbricante", "txtModello",
                                        "txtMatricola",    "txtAltroAlimentazione", "txtAltroFluido", "txtMorsElet",
                                        "txtAssorbita",    "txtMaxRecupero", "txtBypass",      "txtMonossido",
                                        "txtTempComb",     "txtAcquaUsc",    "txtAcquaIng",    "txtMorsGene",
                                        "txtAcquaMotore",  "txtFumiValle",   "txtFumiMonte",   "txtCogeneratore"};
    QTest::newRow("V F") << "AllegatoV" << kChainF;
  }
  void enterMovesAlongTheChains() {
    QFETCH(QString, marker);
    QFETCH(QStringList, chain);
    w = OpenReport(*env, marker);
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
      QTest::keyClick(focus(chain[i]), Qt::Key_Return);
      QVERIFY2(QApplication::focusWidget() == Control(w, chain[i + 1]),
               qPrintable(chain[i] + " should lead to " + chain[i + 1] + ", not " +
                          QApplication::focusWidget()->objectName()));
    }
  }

  // Every field keeps no more than its record field holds: a key released in a full field drops
  // what is past the capacity, and a pasted text is cut when the field is left.
  void everyFieldIsCutToItsCapacity_data() { AddReportTypes(); }
  void everyFieldIsCutToItsCapacity() {
    QFETCH(QString, marker);
    const ReportFileFormat& f = ReportFormat(marker);
    w = OpenReport(*env, marker);
    for (const QString& name : f.controls("txt")) {
      const int capacity = f.capacity(name);
      QWidget* c = focus(name);
      SetTextOf(c, QString(capacity, u'7'));
      if (auto* combo = qobject_cast<QComboBox*>(c))
        combo->lineEdit()->end(false);
      else
        static_cast<QLineEdit*>(c)->end(false);
      QTest::keyClicks(c, "8");
      QVERIFY2(TextOf(c) == QString(capacity, u'7'), qPrintable(name));
      SetTextOf(c, QString(capacity + 2, u'9'));
      c->clearFocus();
      QVERIFY2(TextOf(c) == QString(capacity, u'9'), qPrintable(name));
    }
  }

  // What typing leaves in a field: digits only in the VAT numbers, capitals A to Z in the codes
  // and provinces, anything else as typed.
  void typingRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("responsible's VAT") << "txtIvaResp" << "a1b2" << "12";
    QTest::newRow("firm's VAT") << "txtIvaMan" << "1,2 -3." << "123";
    QTest::newRow("plant's province") << "txtProvImp" << "mi" << "MI";
    QTest::newRow("province, blank first") << "txtProvResp" << " to" << "TO";
    QTest::newRow("province, third letter") << "txtProvMan" << "xyz" << "XY";
    QTest::newRow("fiscal code") << "txtCodFiscResp" << QString::fromUtf8(" rss\u00e8 ") << QString::fromUtf8("RSS\u00e8");
    QTest::newRow("a measure") << "txtFumi" << "n.d." << "n.d.";
    QTest::newRow("a time") << "txtArrivo" << "25:99" << "25:99";
    QTest::newRow("a date") << "txtData" << "31/02/2014" << "31/02/2014";
    QTest::newRow("a surname") << "txtCognomeResp" << "de rossi" << "de rossi";
  }
  void typingRules() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    w = OpenReport(*env, "AllegatoII");
    QWidget* c = focus(field);
    for (const QChar ch : typed) {
      if (ch.unicode() < 128)
        QTest::keyClicks(c, QString(ch));
      else  // a key the test library cannot name by its letter
        QTest::sendKeyEvent(QTest::Click, c, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QCOMPARE(TextOf(c), shown);
  }

  // Leaving a province upper-cases a pasted code; leaving the fiscal code only cuts it.
  void leavingAppliesTheExitRules() {
    w = OpenReport(*env, "AllegatoII");
    SetTextOf(focus("txtProvImp"), " fc ");
    SetTextOf(focus("txtCodFiscResp"), "rssmra80a01f205xyz");
    focus("txtCatasto");
    QCOMPARE(TextOf(Control(w, "txtProvImp")), QString("FC"));
    QCOMPARE(TextOf(Control(w, "txtCodFiscResp")), QString("rssmra80a01f205x"));
  }

  // Each field glows while it has the focus, through an effect named after it.
  void everyFieldGlowsWithTheFocus_data() { AddReportTypes(); }
  void everyFieldGlowsWithTheFocus() {
    QFETCH(QString, marker);
    w = OpenReport(*env, marker);
    for (const QString& name : ReportFormat(marker).controls("txt")) {
      QWidget* c = focus(name);
      auto* glow = qobject_cast<GlowEffect*>(c->graphicsEffect());
      QVERIFY2(glow, qPrintable(name));
      QCOMPARE(glow->objectName(), "eff" + name.mid(3));
      QCOMPARE(glow->opacity(), 1.0);
      c->clearFocus();
      QCOMPARE(glow->opacity(), 0.0);
    }
  }

  // Tab visits the boxes between the fields, the title boxes among them, and leaves every field.
  void tabVisitsTheTitleBoxes_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const QString& m : ReportMarkers()) {
      TypeRow(m, "into the boxes") << "txtProvResp" << "chkProprietario";
      TypeRow(m, "out of the boxes") << "chkTerzo" << "txtRagioneMan";
      TypeRow(m, "number to date") << "txtNumRapporto" << "txtData";
      // The window takes Tab before the digits filter of the VAT numbers sees it.
      TypeRow(m, "out of a VAT number") << "txtIvaResp" << "txtIndirizzoResp";
      TypeRow(m, "out of the firm's VAT number") << "txtIvaMan" << "txtIndirizzoMan";
    }
    // Tab follows each panel's order: the boxes of a question, then the fields under them.
    TypeRow("AllegatoIV", "from the plant's last box to the first measure") << "chkAssenzePerdNc" << "txtEsterna";
    TypeRow("AllegatoIV", "from the serial number to the services") << "txtMatricola" << "chkClimatizzazione";
    TypeRow("AllegatoIV", "from the power to the supply") << "txtPotTermicaNom" << "chkCaldaAli";
    TypeRow("AllegatoIV", "from the other supply to the fluid") << "txtAltroAlimentazione" << "chkCaldaFlu";
    TypeRow("AllegatoIV", "from the other fluid to the checks") << "txtAltroFluido" << "chkPotenzaSi";
    TypeRow("AllegatoV", "from the hardness to the treatment") << "txtDurezza" << "chkTrattamentoNR";
    TypeRow("AllegatoV", "from the serial number to the supply") << "txtMatricola" << "chkGas";
    TypeRow("AllegatoV", "from the other supply to the fluid") << "txtAltroAlimentazione" << "chkAcquaFlu";
    TypeRow("AllegatoV", "from the other fluid to the powers") << "txtAltroFluido" << "txtMorsElet";
  }
  void tabVisitsTheTitleBoxes() {
    QFETCH(QString, marker);
    QFETCH(QString, from);
    QFETCH(QString, to);
    w = OpenReport(*env, marker);
    QTest::keyClick(focus(from), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
  }
};

VELONTRA_TEST(ReportFields)
#include "tst_ReportFields.moc"
