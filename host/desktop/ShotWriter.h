#pragma once
// Writes a run's shots as PNG files on a thread of its own, so the game goes on while a picture
// is compressed. At most one picture waits besides the one being written. Failures are logged
// by `finish`, on the caller's thread, in the order the shots were taken.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Image.h"

class ShotWriter {
public:
    ShotWriter();
    ~ShotWriter();
    ShotWriter(const ShotWriter&) = delete;
    ShotWriter& operator=(const ShotWriter&) = delete;

    // Hands the picture over; waits while another one is still waiting.
    void write(std::string file, engine::Image image);
    // Waits until every picture handed over is on disk, then logs those that could not be.
    // Returns whether all were written.
    bool finish();

private:
    struct Job {
        std::string file;
        engine::Image image;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    std::thread thread_;
};
