// Which volume a volume command sets. Kept in the core so the command can carry it
// without the core depending on audio.
#pragma once

enum class VolumeTarget : int { master = 0, music = 1, sfx = 2 };
