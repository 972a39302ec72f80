#pragma once
// Archives of documents for the income charts, as the file format gives them.
#include <QByteArray>
#include <QList>

#include "tests/documents/DocumentFixtures.h"

// A document of a date and a total; everything else empty.
inline QByteArray Dated(const QByteArray& date, const QByteArray& total) {
  return DocumentBytes({{"txtData", date}, {"txtTotFattura", total}});
}

// Five invoices, four of 2014 (January 122,00; March 100,40 and 200,20, one paid; April 12,20)
// and one of 2015.
inline QByteArray Archive2014() {
  struct Doc {
    QByteArray number, date, client, vat, ref, taxable, tax, withVat, exempt, total, paid;
  };
  const Doc docs[] = {
      {"1", "15/01/2014", "Rossi Mario", "01234567890", "Caldaia", "100,00", "22,00", "122,00", "0,00", "122,00", "No"},
      {"2", "05/03/2014", "Bianchi Srl", "", "", "0,00", "0,00", "0,00", "100,40", "100,40", "No"},
      {"3", "28/03/2014", "Verdi Luca", "", "", "0,00", "0,00", "0,00", "200,20", "200,20", "S\xEC"},
      {"4", "01/04/2014", "Neri Anna", "", "", "10,00", "2,20", "12,20", "0,00", "12,20", "No"},
      {"5", "03/01/2015", "Gialli Spa", "", "", "50,00", "11,00", "61,00", "0,00", "61,00", "No"},
  };
  QByteArray all;
  for (const Doc& d : docs)
    all += DocumentBytes({{"txtNumFatt", d.number},
                          {"txtData", d.date},
                          {"txtCliente", d.client},
                          {"txtIvaCliente", d.vat},
                          {"txtRiferimenti", d.ref},
                          {"txtTotImponibile", d.taxable},
                          {"txtTotImposta", d.tax},
                          {"txtTotIva", d.withVat},
                          {"txtTotEsente", d.exempt},
                          {"txtTotFattura", d.total},
                          {"chkSaldata", d.paid}});
  return all;
}

// February 0,50; May 2,49; June 0,12 + 1,18 + 0,20; July -2,50: whole euro 1, 2, 2 and -3.
inline QByteArray Archive2013() {
  return Dated("10/02/2013", "0,50") + Dated("11/05/2013", "2,49") + Dated("01/06/2013", "0,12") +
         Dated("02/06/2013", "1,18") + Dated("03/06/2013", "0,20") + Dated("04/07/2013", "-2,50");
}

// A document on the 15th of each month of 2015 holding that month's total, January first.
inline QByteArray ArchiveOfMonths(const QList<QByteArray>& totals) {
  QByteArray all;
  for (int m = 0; m < totals.size(); ++m)
    all += Dated(QByteArray("15/") + QByteArray::number(m + 101).right(2) + "/2015", totals[m]);
  return all;
}

// A value in every month of 2015, October's below nothing, September's small beside the others.
inline QByteArray ArchiveEveryMonth() {
  return ArchiveOfMonths({"12400,00", "8150,40", "30120,00", "9800,00", "15300,00", "22010,00", "38760,00", "4100,00",
                          "350,00", "-6200,00", "18444,49", "27000,50"});
}
