// Why editing is paused at the moment (shown by the editor's position and arrow views).
#pragma once

enum class FreezeReason : int { none = 0, notEditing = 1, overUI = 2, pieceSpeed = 3, offGrid = 4, inWarning = 5 };
