#pragma once
// The schedule exports: one export design for the whole archive the schedule has open and for
// the appointments within their notice, of the calendar's day and of its month. Each family
// member gives its archive, its choice of records, its file and sheet; the three date windows
// add a key of month, day, hour and minute and order their rows by it.
#include <QDate>

#include "common/ExportWindow.h"

struct ScheduleExportFamily;

class ScheduleExport : public ExportWindow {
  Q_OBJECT
 public:
  void cmdGuidaClick() override;

 protected:
  ScheduleExport(const ScheduleExportFamily& family, QWidget* owner);
  void FormShow() override;
  QString archivePath() const override;
  QString computedCell(int column, const Record& record) const override;
  bool selected(const Record& record) const override;

 private:
  const ScheduleExportFamily& family_;
  QDate today_;
  QString calendarDay_;  // the calendar's date, dd/mm/yyyy
};

class TfrmExpScadenzario : public ScheduleExport {
  Q_OBJECT
 public:
  explicit TfrmExpScadenzario(QWidget* owner);
};

class TfrmExpImminenti : public ScheduleExport {
  Q_OBJECT
 public:
  explicit TfrmExpImminenti(QWidget* owner);
};

class TfrmExpGiornaliere : public ScheduleExport {
  Q_OBJECT
 public:
  explicit TfrmExpGiornaliere(QWidget* owner);
};

class TfrmExpMensili : public ScheduleExport {
  Q_OBJECT
 public:
  explicit TfrmExpMensili(QWidget* owner);
};
