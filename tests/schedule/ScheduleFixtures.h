#pragma once
// Appointments for the tests: records as the file format gives them (offsets and capacities,
// independent of the program's tables), appointments as the card saves them, and the schedule
// window opened on a year.
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>

#include "common/FieldTable.h"
#include "common/ListWindow.h"
#include "schedule/TfrmScadenzario.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"

constexpr int kAppointmentSize = 1263;

// The text fields by name: offset and capacity.
struct AppointmentField {
  const char* name;
  int offset;
  int capacity;
};
inline const QList<AppointmentField>& AppointmentFields() {
  static const QList<AppointmentField> fields{
      {"Giorno", 0, 2},         {"Mese", 3, 10},        {"Anno", 14, 4},         {"Data", 19, 10},
      {"OreApp", 30, 2},        {"MinutiApp", 33, 2},   {"Ora", 36, 5},          {"Avviso", 42, 3},
      {"Cliente", 46, 50},      {"Ragione", 97, 120},   {"Recapito", 218, 50},   {"Impianto", 269, 50},
      {"Fabbricante", 320, 50}, {"Matricola", 371, 30}, {"Intervento", 402, 250}, {"Indirizzo", 653, 250},
      {"GiornoRicontatta", 904, 50}, {"Fascia", 955, 50}, {"Note", 1006, 250},   {"Confermato", 1257, 2},
      {"Ricontatta", 1260, 2},
  };
  return fields;
}

inline QByteArray Cp1252Bytes(const QString& text) {
  QByteArray out;
  for (QChar c : text) out += char(c.unicode() < 256 ? c.unicode() : '?');
  return out;
}

// An appointment as Save writes it: the given texts, both flags "No" unless given, the rest
// empty and zero.
inline QByteArray Appointment(const QList<QPair<QString, QString>>& texts) {
  QByteArray r(kAppointmentSize, '\0');
  auto put = [&r](int offset, const QByteArray& text) {
    r[offset] = char(text.size());
    r.replace(offset + 1, text.size(), text);
  };
  put(1257, "No");
  put(1260, "No");
  for (const auto& [name, text] : texts)
    for (const AppointmentField& f : AppointmentFields())
      if (name == QLatin1String(f.name)) put(f.offset, Cp1252Bytes(text));
  return r;
}

// An appointment of the 2014 archive on day/month at hh:mm, with its notice and client: every
// field Save composes, as it composes them.
inline QByteArray Dated(const QString& day, const QString& month, const QString& time, const QString& notice,
                        const QString& client, const QList<QPair<QString, QString>>& more = {}) {
  static const QStringList names{"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                 "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  QList<QPair<QString, QString>> texts{{"Giorno", day},
                                       {"Mese", names[month.toInt() - 1]},
                                       {"Anno", "2014"},
                                       {"Data", day + "/" + month + "/2014"},
                                       {"OreApp", time.left(2)},
                                       {"MinutiApp", time.right(2)},
                                       {"Ora", time},
                                       {"Avviso", notice},
                                       {"Cliente", client}};
  texts += more;
  return Appointment(texts);
}

inline QString Si() { return QStringLiteral("S\u00ec"); }

// The schedule shown and active, with the year typed and opened.
inline void OpenYear(const QString& year) {
  ShowActive(frmScadenzario);
  frmScadenzario->control<QLineEdit>("txtAnno")->setText(year);
  QTest::mouseClick(frmScadenzario->control<QPushButton>("btnApri"), Qt::LeftButton);
}

inline void Click(const char* command) {
  QTest::mouseClick(frmScadenzario->control<QPushButton>(QString::fromLatin1(command)), Qt::LeftButton);
}

inline void SetCard(const QString& name, const QString& text) {
  QWidget* w = frmScadenzario->control(name);
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else
    SetFieldText(w, text);
}

inline QString Card(const QString& name) { return TextOf(frmScadenzario->control(name)); }

// A double-click on a line of a list, as the user picks it.
inline void PickRow(ListWindow* w, int row) {
  auto* view = w->control<QListView>("lstRecords");
  const QRect rect = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}
