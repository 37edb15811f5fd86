// How far an asynchronous start-up load has come; the start-up readiness test reads it.
#pragma once

enum class LoadingState { loading = 0, loadedOne = 1, complete = 2, error = 3 };
