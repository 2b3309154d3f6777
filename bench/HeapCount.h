#pragma once
// The live heap of this program, counted by its own malloc (see HeapCount.cpp).

long long liveHeapBytes();
long long peakHeapBytes();
// The peak counts from the live heap of now on.
void restartHeapPeak();
