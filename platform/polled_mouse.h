// Functions 3 and 5 of the mouse driver on the PCs fed by real events (the
// window's and the page's), in platform/polled_mouse.cpp: each call is a
// mouse poll that the PC answers first.
#pragma once

#include "platform/press_polls.h"

namespace pc {

// Supplied by each such PC: its answer to a mouse poll (keeping itself
// alive, and the wait of a program that polls and finds nothing new), and
// the press polls that count the poll.
PressPolls& AnswerMousePoll();

}  // namespace pc
