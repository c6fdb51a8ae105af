#pragma once
// Every control kind the windows are built from, for code that builds them;
// each kind, or small group of kinds, has a header of its own.

#include "platform/control.h"

#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/paged_panels.h"
#include "platform/progress_wheel.h"
#include "platform/push_button.h"
#include "platform/shapes.h"
#include "platform/text_field.h"
