// Where a menu opens: at the left or right hand's anchor or in the centre. Payload of the
// menu commands; kept in the core so commands can carry it without depending on the UI.
#pragma once

enum class AnchorPosition : int { left = 0, right = 1, center = 2 };
