#pragma once
// The maintenance schedule: one archive of appointments per calendar year. The window has two
// faces: the start panel, where a year is opened, a day is picked on the calendar for the lists
// of a day or a month, and the appointments of the current year within their notice are
// signalled by a picture, the OK button and a sound; and the appointment card, an archive editor
// of the year opened.
#include <QDate>

#include "common/ArchiveEditor.h"

class ClickLabel;
class CommandButton;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;

class TfrmScadenzario : public ArchiveEditor {
  Q_OBJECT
 public:
  TfrmScadenzario();

  void btnApriClick();
  void btnGiornoClick();
  void btnMeseClick();
  void btnOKClick();
  void imgGuidaClick();
  void imgEsciClick() { close(); }
  void cmdImportaClick();
  void cmdStampaClick();
  void cmdTrovaClick();
  void cmdEsportaClick();
  void cmdConfermatiClick();
  void cmdNonConfermatiClick();
  void cmdRicontattaClick();

  // The archive opened with Apri (lblFile), trimmed: what the search, the lists and the
  // whole-archive export read.
  QString archivePath() const override;
  // The day picked on the calendar, for the lists of a day and of a month.
  QDate calendarDate() const;

 protected:
  void FormShow() override;
  void FormClose() override;
  bool cardIsComplete() override;
  void clearCard() override;
  void clearForDuplicate() override;

 private:
  void buildStartPanel();
  // Signals the appointments of the current year that are within their notice.
  void noticeCheck();
  void playNotice();
  // Forgets which entry of each drop-down list was picked; the texts stay.
  void clearListSelections();
  void clearDateAndTime();

  QWidget* panAvvio;
  QWidget* panContainer;
  QLineEdit* txtAnno;
  CommandButton* btnApri;
  CommandButton* btnOK;
  QCalendarWidget* calAppuntamenti;
  QLabel* imgPresenti;
  QLabel* imgAssenti;
  QLabel* lblFile;
  QLabel* lblAnno;
  QLabel* lblData;
  QLabel* lblOra;
  // Whether the last showing started the notice sound, which only a close of this window stops.
  bool soundStarted_ = false;
};

extern TfrmScadenzario* frmScadenzario;

// The rows of the printed appointment card.
const std::vector<struct CardRow>& ScheduleCardRows();
