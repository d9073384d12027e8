#pragma once
// The welcome page: forward or quit.

#include "textui/Dialog.h"

class DlgHello : public Dialog {};
