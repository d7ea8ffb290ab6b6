// Fills a drop-down list with the texts of a table, in table order.
#pragma once

#include "platform/window/user.h"

template <class Entry, std::size_t N>
void AppendListTexts(plat::HWND dialog, int listId, const Entry (&table)[N]) {
  for (const Entry& entry : table)
    plat::SendDlgItemMessage(dialog, listId, plat::CB_INSERTSTRING, static_cast<plat::WPARAM>(-1),
                             reinterpret_cast<plat::LPARAM>(entry.text));
}
