#pragma once
// The issuing company of the documents as the configuration file keeps it, and a document editor
// driven after a show that could not read it: the fixtures of the tests of the unread company.
#include <QTest>
#include <memory>

#include "common/FileFaults.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/ConfiguredBlockSequence.h"
#include "tests/support/TestEnv.h"

// The issuing company as the file holds it, between two sections of others.
inline const QByteArray kConfiguration =
    "[Altro]\r\nChiave=1\r\n"
    "[Ditta Emittente]\r\nNome=Termo Srl\r\nIndirizzo=Via Roma 1\r\nCAP=47521\r\nComune=Cesena\r\nProvincia=FC\r\n"
    "Partita IVA=01234567890\r\nCodice Fiscale=01234567890\r\nCampo Libero 1=Tel. 0547 1\r\nCampo Libero 2=\r\n"
    "Pagamento=30 gg\r\nBanca Appoggio=Banca Romagna\r\nIban=IT60X0542811101000000123456\r\nAliquota Iva=21\r\n"
    "[Numerazione Preventivi]\r\nInizio=1\r\n";

inline QByteArray Replaced(QByteArray ini, const QList<QPair<QByteArray, QByteArray>>& lines) {
  for (const auto& [from, to] : lines) {
    if (!ini.contains("\n" + from + "\r")) qFatal("no line %s", from.constData());
    ini.replace("\n" + from + "\r", "\n" + to + "\r");
  }
  return ini;
}

// The file with a fiscal code of letters and digits.
inline const QByteArray kLetteredCode = WithIniLine(kConfiguration, "Codice Fiscale=RSSMRA80A01H501U");

// The file once a document of Clima Nord of Forli, 60 days, 10 %, is loaded: the keys it fills
// are written, those it leaves blank keep what the file holds.
inline QByteArray WithDocumentsCompany() {
  return Replaced(kConfiguration, {{"Nome=Termo Srl", "Nome=Clima Nord"},
                                   {"Comune=Cesena", "Comune=Forli"},
                                   {"Pagamento=30 gg", "Pagamento=60 gg"},
                                   {"Aliquota Iva=21", "Aliquota Iva=10"}});
}
// The file once another window changed the town while the editor was closed.
inline QByteArray WithTownChanged() { return Replaced(kConfiguration, {{"Comune=Cesena", "Comune=Faenza"}}); }
// The file once the clearing button emptied the company proper.
inline QByteArray WithCompanyCleared() {
  return Replaced(kConfiguration, {{"Nome=Termo Srl", "Nome="},
                                   {"Indirizzo=Via Roma 1", "Indirizzo="},
                                   {"CAP=47521", "CAP="},
                                   {"Comune=Cesena", "Comune="},
                                   {"Provincia=FC", "Provincia="},
                                   {"Partita IVA=01234567890", "Partita IVA="},
                                   {"Codice Fiscale=01234567890", "Codice Fiscale="},
                                   {"Campo Libero 1=Tel. 0547 1", "Campo Libero 1="}});
}
inline QByteArray DocumentOfClimaNord(const QByteArray& number, const QByteArray& date) {
  return DocumentBytes({{"txtNumFatt", number},
                        {"txtData", date},
                        {"txtCliente", "Verdi"},
                        {"txtDitta", "Clima Nord"},
                        {"txtCittaDitta", "Forli"},
                        {"txtPagamento", "60 gg"},
                        {"txtPercIva", "10"}});
}
// The company block as the model knows it, in the file's order; the clearing button empties the
// first nine.
inline const qsizetype kCompanyBlock = 9;
inline const QList<ConfiguredBlockModel::Key> kModelCompany{
    {"Nome", "txtDitta"},           {"Indirizzo", "txtViaDitta"},         {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},    {"Provincia", "txtProvDitta"},        {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"}, {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},  {"Banca Appoggio", "txtBanca"},       {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva", true}};
inline const QStringList kFileCompany{"Termo Srl",   "Via Roma 1",    "47521", "Cesena",
                               "FC",          "01234567890",   "01234567890", "Tel. 0547 1",
                               "",            "30 gg",         "Banca Romagna", "IT60X0542811101000000123456",
                               "21"};
inline QByteArray ConfigurationOf(const QStringList& company) {
  QByteArray ini = "[Altro]\r\nChiave=1\r\n[Ditta Emittente]\r\n";
  for (qsizetype i = 0; i < kModelCompany.size(); ++i)
    ini += kModelCompany[i].name.toLatin1() + '=' + company[i].toLatin1() + "\r\n";
  return ini + "[Numerazione Preventivi]\r\nInizio=1\r\n";
}
// A document of the archive with the given company, in the model's order.
inline QByteArray DocumentWithCompany(const QByteArray& number, const QStringList& company) {
  QList<QPair<QString, QByteArray>> texts{{"txtNumFatt", number}, {"txtCliente", "Gialli"}};
  for (qsizetype i = 0; i < kModelCompany.size(); ++i)
    if (!company[i].isEmpty()) texts.append({kModelCompany[i].control, company[i].toLatin1()});
  return DocumentBytes(texts);
}

// A document editor of the kind under test and what its tests do to it.
struct UnreadCompanyCard {
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  // A fresh data folder with the windows created, on 9 March 2014.
  void createEnv() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    env->ui.clock = QDateTime(QDate(2014, 3, 9), QTime(11, 0));
  }
  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }
  // Opens the kind's editor on 2014, the company's read failing at the show. With `earlier`, the
  // editor was shown once before with `first` read, and the file changed to `earlier` meanwhile:
  // the boxes still show what the first show read. False, with the failure recorded, when the
  // editor did not open so: the caller ends the test there.
  [[nodiscard]] bool openUnread(const QByteArray& earlier = QByteArray(), const QByteArray& first = kConfiguration) {
    const auto holds = [](const auto& actual, const auto& expected, const char* what, int line) {
      return QTest::qCompare(actual, expected, what, "expected", __FILE__, line);
    };
    env->writeFile("Velontra.ini", first);
    if (!earlier.isEmpty()) {
      w = OpenDocuments();
      ClickCommand(w, "cmdEsci");
      if (!holds(env->readFile("Velontra.ini"), first, "the file after the first show", __LINE__)) return false;
      env->writeFile("Velontra.ini", earlier);
    }
    FileFaults::fail("Velontra.ini", FileOp::Read, 1);
    w = OpenDocuments();
    if (!holds(env->ui.messages.size(), qsizetype(1), "messages", __LINE__) ||
        !holds(env->ui.lastText(), kUnexpected, "message", __LINE__) ||
        !holds(TextOf(Control(w, "txtDitta")), QString(earlier.isEmpty() ? "" : "Termo Srl"), "txtDitta", __LINE__) ||
        !holds(TextOf(Control(w, "txtPercIva")), QString(earlier.isEmpty() ? "" : "21"), "txtPercIva", __LINE__))
      return false;
    env->ui.messages.clear();
    return true;
  }
  // New and one row of 1 x 10,00 for a client.
  void newDocument() {
    ClickCommand(w, "cmdNuovo");
    set("txtCliente", "Bianchi");
    set("txtQuant01", "1");
    set("txtPrezzo01", "10,00");
  }
  // Runs the steps of a scripted case: "new" (a new document), "is <box> <text>" (what the box
  // shows), a typing step, or a command clicked. With `settle` false, a text brought in with the
  // mouse is followed by the next step in the same turn of the event loop. False, with the
  // failure recorded, at the first "is" that does not hold: the caller ends the test there.
  [[nodiscard]] bool runSteps(const QStringList& steps, bool settle = true) {
    for (const QString& step : steps) {
      if (step == "new") {
        newDocument();
      } else if (step.startsWith("is ")) {
        const QString box = step.section(' ', 1, 1), shows = TextOf(Control(w, box)), expected = step.section(' ', 2);
        if (!QTest::qCompare(shows, expected, qPrintable(box), "expected", __FILE__, __LINE__)) return false;
      } else if (!TypingStep(w, step, settle)) {
        ClickCommand(w, step);
      }
    }
    return true;
  }
  void typeInto(const QString& box, const QString& keys) {
    QWidget* field = Control(w, box);
    field->setFocus();
    QTest::keyClicks(field, keys);
  }
};
