#pragma once
// The numbering dialog of the four report editors: the number from which the reports of one type
// are numbered, kept in the configuration file in a section per type. The opener's marker names
// the type; a marker of no type reads and writes nothing.
#include "common/StartNumberDialog.h"

// The configuration section holding the start number of the reports of a marker ("AllegatoII":
// "Numerazione Allegati II"); empty for a marker of no report type.
QString NumberingSection(const QString& marker);

class TfrmNumerazioneAllegati : public StartNumberDialog {
  Q_OBJECT
 public:
  explicit TfrmNumerazioneAllegati(QWidget* owner);

  // What every report editor does: a new dialog owned by the editor, with the editor's marker
  // and the caption of its type, shown modally and freed.
  static void open(QWidget* owner, const QString& marker);

 protected:
  QString section() const override;
};
