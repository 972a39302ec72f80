#pragma once
// What the low-stock list and the inventory share: a record whose numbers do not read is left
// out of the list, and the user is told how many were.
class QWidget;

// Warns that `count` records (more than none) were left out for holding a number that is not one.
void WarnLeftOutRecords(QWidget* owner, int count);
