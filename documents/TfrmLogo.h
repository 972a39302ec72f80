#pragma once
// The logo dialog of the document editors: shows the issuing company's logo (Logo.bmp, or the
// default picture), lets the user load a picture file, go back to the default or blank the logo,
// and stores the picture shown as Logo.bmp on Applica. Annulla leaves the file as it was.
#include <QImage>

#include "common/Forms.h"

class QLabel;

class TfrmLogo : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmLogo(QWidget* owner);

  // What every document editor does: a new dialog owned by the editor, shown modally and freed.
  static void open(QWidget* owner);

  // A picture file chosen in the open-file dialog; one that cannot be used is refused with a
  // warning and the picture shown stays.
  void btnSfogliaClick();
  void imgEuroClick();
  void btnCancLogoClick();
  // Saves the picture as Logo.bmp and closes; a failed save warns, keeps the old file and the
  // dialog open.
  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

  const QImage& picture() const { return picture_; }

 protected:
  void FormShow() override;

 private:
  void showPicture(const QImage& picture);
  QLabel* imgLogo;
  QImage picture_;
};
