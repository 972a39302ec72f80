/*
 * Checks the invoice editor's search and unpaid lists against invoices written to 2014.fat before
 * the editor opens on that year. Invoice builds one record from field texts, and Invoices2014
 * joins five of them in file order. Each tool runs through RunTool, and its lines are copied out
 * while the dialog is open. Numbers cuts each line down to its invoice number so the order of a
 * list can be compared briefly, while kFirstLine pins one whole line, padding included.
 */
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "common/SearchWindow.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

namespace {
// An invoice of 2014.fat with the texts the lists show.
QByteArray Invoice(const QByteArray& number, const QByteArray& date, const QByteArray& client, const QByteArray& total,
                   const QByteArray& paid, const QByteArray& vat = {}, const QByteArray& references = {}) {
  return DocumentBytes({{"txtNumFatt", number},
                        {"txtData", date},
                        {"txtCliente", client},
                        {"txtIvaCliente", vat},
                        {"txtRiferimenti", references},
                        {"txtTotFattura", total},
                        {"chkSaldata", paid}});
}

// The fifth record is dated in the following year but sits in the same file, so neither list may
// filter by date. The third is the only invoice whose paid flag is not No.
QByteArray Invoices2014() {
  return Invoice("1", "15/01/2014", "Rossi Mario", "122,00", "No", "01234567890", "Caldaia") +
         Invoice("2", "05/03/2014", "Bianchi Srl", "100,40", "No") +
         Invoice("3", "28/03/2014", "Verdi Luca", "200,20", "S\xEC") +
         Invoice("4", "01/04/2014", "Neri Anna", "12,20", "No") +
         Invoice("5", "03/01/2015", "Gialli Spa", "61,00", "No");
}

const QString kFirstLine = QStringLiteral(
    "Fatt. n. 1 del 15/01/2014           Cliente: Rossi Mario                          P.I. 01234567890  "
    "Rif. Caldaia                                   TOTALE: 122,00");

QStringList Numbers(const QStringList& lines) {
  QStringList numbers;
  // mid(9) skips the fixed "Fatt. n. " prefix, and the number runs to the next blank: on
  // kFirstLine this gives "1".
  for (const QString& line : lines) numbers << line.mid(9).section(u' ', 0, 0);
  return numbers;
}
}  // namespace

// The invoice editor's search and unpaid list on a year of invoices, as the user reads them.
class InvoiceTools : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  QStringList search(QWidget* editor, const QMap<QString, QString>& criteria) {
    QStringList lines;
    RunTool(*env, editor, "cmdTrova", [&](QDialog* d) {
      auto* s = qobject_cast<SearchWindow*>(d);
      QVERIFY(s);
      RunSearch(s, criteria);
      lines = s->lines();
    });
    return lines;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Every invoice sorted as text, the first line exactly; a criterion keeps its own line only.
  void theSearchListsTheInvoices() {
    // Invoice 10 is written last and shows that the sort is by text: "10" comes right after "1"
    // and before "2".
    env->writeFile("2014.fat", Invoices2014() + Invoice("10", "10/02/2014", "Blu Srl", "1,00", "No"));
    QWidget* w = OpenDocumentEditor(WindowSet::find("frmFatture"), "2014");
    const QStringList all = search(w, {});
    QCOMPARE(Numbers(all), (QStringList{"1", "10", "2", "3", "4", "5"}));
    QCOMPARE(all[0], kFirstLine);
    QCOMPARE(all[0].size(), 161);
    // A lowercase part of the first client's name still matches, and only that invoice's line
    // comes back.
    QCOMPARE(search(w, {{"txtCliente", "ross"}}), QStringList{kFirstLine});
  }

  // Unpaid: the flag "No" only, in file order; a line loads its own invoice with the box clear.
  void theUnpaidListLoadsTheLineClicked() {
    env->writeFile("2014.fat", Invoices2014());
    QWidget* w = OpenDocumentEditor(WindowSet::find("frmFatture"), "2014");
    // Ticking the box first shows that loading the clicked invoice clears it instead of leaving
    // the old state.
    Control<QCheckBox>(w, "chkSaldata")->setChecked(true);
    QStringList lines;
    QString caption;
    RunTool(*env, w, "cmdSospese", [&](QDialog* d) {
      auto* l = static_cast<ListWindow*>(d);
      lines = l->lines();
      caption = d->windowTitle();
      DoubleClickRow(l, 2);
    });
    QCOMPARE(caption, QString("Riepilogo fatture non saldate"));
    QCOMPARE(Numbers(lines), (QStringList{"1", "2", "4", "5"}));
    QCOMPARE(TextOf(Control(w, "txtNumFatt")), QString("4"));
    QCOMPARE(Control<QLabel>(w, "lblPosizione")->text(), QString("4"));
    QVERIFY(!Ticked(w, "chkSaldata"));
  }
};

VELONTRA_TEST(InvoiceTools)
#include "tst_InvoiceTools.moc"
