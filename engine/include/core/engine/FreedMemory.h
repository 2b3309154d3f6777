#pragma once
// Gives the pages of freed memory back to the system, where the C library would keep them: glibc
// keeps a heap for each thread that allocated (the pictures are decoded on a few threads), and
// what a left screen freed in the middle of one stays resident until trimmed.
namespace engine {

void returnFreedMemory();

}  // namespace engine
