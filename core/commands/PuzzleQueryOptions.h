// Which page of community puzzles to ask the web service for.
#pragma once

struct PuzzleQueryOptions {
    int itemsPerPage = 6;
    int page = 1;
};
