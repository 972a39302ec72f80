#pragma once
// The appointment lists: one list design for the confirmed and unconfirmed appointments and the
// clients to call back, each a family member with its flag, the text the flag must read, its
// line and its titles. They list the archive the schedule has open as soon as they are shown,
// and a double-click loads the chosen appointment into the schedule's card.
#include "common/ListWindow.h"

struct ScheduleListFamily;

class ScheduleList : public ListWindow {
  Q_OBJECT
 protected:
  ScheduleList(const ScheduleListFamily& family, QWidget* owner);
  QString archivePath() const override;
  bool listed(const Record& record) const override;
  void pick(const Record& record, int position) override;

 private:
  const ScheduleListFamily& family_;
};

class TfrmConfermati : public ScheduleList {
  Q_OBJECT
 public:
  explicit TfrmConfermati(QWidget* owner);
};

class TfrmNonConfermati : public ScheduleList {
  Q_OBJECT
 public:
  explicit TfrmNonConfermati(QWidget* owner);
};

class TfrmRichiama : public ScheduleList {
  Q_OBJECT
 public:
  explicit TfrmRichiama(QWidget* owner);
};
