// The leak checker's view of a window run: the system libraries' once-only
// state is theirs (see the header).

#include "Platform/Backends/Sdl/LeakCheck.h"
