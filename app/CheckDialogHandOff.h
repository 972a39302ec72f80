#pragma once
// How an editor's check buttons open the check dialogs: a new dialog owned by the editor, the
// trimmed text of the editor's field in the dialog's edit box, shown modally and freed. Nothing
// comes back: the editor's field keeps its value whatever is typed in the dialog.
#include <QString>

class QWidget;

namespace CheckDialogHandOff {
// A fiscal-code button. A field of digits only (and not empty) holds a company's fiscal code,
// which is its VAT number: the VAT dialog opens instead of the fiscal-code dialog.
void fiscalCode(QWidget* editor, const QString& fieldText);
void vatNumber(QWidget* editor, const QString& fieldText);
void cardNumber(QWidget* editor, const QString& fieldText);
void iban(QWidget* editor, const QString& fieldText);
}  // namespace CheckDialogHandOff
