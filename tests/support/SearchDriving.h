#pragma once
// Driving a search window as a user does: fill some criteria, press "Cerca", read the lines.
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include "common/SearchWindow.h"

inline void RunSearch(SearchWindow* w, const QMap<QString, QString>& criteria = {}) {
  for (auto it = criteria.begin(); it != criteria.end(); ++it) w->control<QLineEdit>(it.key())->setText(it.value());
  QTest::mouseClick(w->control<QPushButton>("btnCerca"), Qt::LeftButton);
}

// The first word of each listed line, where every search line begins with a surname.
inline QStringList LineSurnames(const SearchWindow* w) {
  QStringList out;
  for (const QString& line : w->lines()) out << line.left(30).section(' ', 0, 0);
  return out;
}

// A double click on a line of a list or search window, as the user picks it.
inline void DoubleClickRow(ListWindow* w, int row) {
  auto* view = w->control<QListView>("lstRecords");
  const QRect rect = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}
