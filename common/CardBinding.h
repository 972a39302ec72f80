#pragma once
// Moves a record to an editor's card and back, field by field, by the names of the controls:
// a text field Name shows in txtName (edit box or drop-down list) or in the hidden label lblName,
// a flag Name in the check box chkName. Fields without a control are left alone.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class Record;

// Optional renaming for the few controls that are not named after their field.
using ControlNameFor = std::function<QString(const QString& field)>;

// What a load leaves as the card had it, where a record is copied into a card rather than
// loaded: the controls of the fields named in `fields`, and with `undecidedFlags` every box whose
// flag reads neither Sì nor No.
struct CardLoadKeeps {
  QStringList fields;
  bool undecidedFlags = false;
};

// Texts are trimmed; a flag that is neither Sì nor No loads unticked, unless `keep` says so.
void LoadRecordIntoCard(QWidget* window, const Record& record, const ControlNameFor& rename = {},
                        const CardLoadKeeps& keep = {});
void StoreCardIntoRecord(const QWidget* window, Record& record, const ControlNameFor& rename = {});
// Empties every text control and clears every box of the record's fields, but those of the
// fields named in `keep`.
void ClearCard(QWidget* window, const Record& layoutOf, const ControlNameFor& rename = {},
               const QStringList& keep = {});
