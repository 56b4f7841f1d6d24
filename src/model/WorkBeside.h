#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

// Work beside the caller. Every place that runs something on a thread of its own does it
// through TTaskBeside, and hands pieces of work across through THandOff, so that what runs
// beside the caller, and what it shares, is seen in one way everywhere (the README's thread
// map lists the places).
namespace lisvert {

// One task on a thread of its own. Wait joins it and throws what the task threw. On the way out
// the destructor asks the task to stop (a task that takes a std::stop_token sees it) and joins
// it; what the task threw is then dropped, as its caller is leaving already.
class TTaskBeside {
public:
    TTaskBeside() = default;
    template <class F> explicit TTaskBeside(F&& work) { Start(std::forward<F>(work)); }
    TTaskBeside(const TTaskBeside&) = delete;
    TTaskBeside& operator=(const TTaskBeside&) = delete;
    ~TTaskBeside() {
        Thread_.request_stop();
        Join();
    }

    // Starts work(), or work(stopToken); a task started before is waited for first.
    template <class F> void Start(F&& work) {
        Wait();
        Thread_ = std::jthread([this, work = std::forward<F>(work)](std::stop_token stop) mutable {
            try {
                if constexpr (std::is_invocable_v<F&, std::stop_token>)
                    work(std::move(stop));
                else
                    work();
            } catch (...) {
                Failed_ = std::current_exception();
            }
        });
    }

    // Started and not yet waited for.
    bool Started() const { return Thread_.joinable(); }

    // Asks a task that takes a std::stop_token to stop; Wait still waits for it to end.
    void RequestStop() { Thread_.request_stop(); }
    bool StopRequested() const { return Thread_.get_stop_token().stop_requested(); }

    // Waits for the task; throws what it threw.
    void Wait() {
        Join();
        if (Failed_)
            std::rethrow_exception(std::exchange(Failed_, nullptr));
    }

private:
    void Join() {
        if (Thread_.joinable())
            Thread_.join();
    }

    std::exception_ptr Failed_; // written by the task, read after the join
    std::jthread Thread_;
};

// A bounded queue that hands items from one thread to another. Put waits while it is full, Take
// while it is empty. Close says that nothing more comes, or that nothing more is wanted: Put
// then refuses, and Take gives what is left, then nothing. Each side closes it when it leaves,
// however it leaves, so that the other never waits for ever; the side that runs as a task also
// gives up when its task is asked to stop.
template <class T> class THandOff {
public:
    explicit THandOff(std::size_t capacity) : Capacity_(capacity) {}
    THandOff(const THandOff&) = delete;
    THandOff& operator=(const THandOff&) = delete;

    // False, and item dropped, when the queue is closed or stop is requested.
    bool Put(T item, std::stop_token stop = {}) {
        {
            std::unique_lock lock(Mutex_);
            if (!Changed_.wait(lock, stop, [&] { return Closed_ || Items_.size() < Capacity_; }) ||
                Closed_)
                return false;
            Items_.push_back(std::move(item));
        }
        Changed_.notify_all();
        return true;
    }

    // The next item; nothing once the queue is closed and empty, or when stop is requested.
    std::optional<T> Take(std::stop_token stop = {}) {
        std::optional<T> item;
        {
            std::unique_lock lock(Mutex_);
            if (!Changed_.wait(lock, stop, [&] { return Closed_ || !Items_.empty(); }) ||
                Items_.empty())
                return item;
            item.emplace(std::move(Items_.front()));
            Items_.pop_front();
        }
        Changed_.notify_all();
        return item;
    }

    void Close() {
        {
            std::lock_guard lock(Mutex_);
            Closed_ = true;
        }
        Changed_.notify_all();
    }

    // Closes the queue when it goes out of scope: on the way out of a task or a caller.
    class TClosing {
    public:
        explicit TClosing(THandOff& queue) : Queue_(queue) {}
        TClosing(const TClosing&) = delete;
        TClosing& operator=(const TClosing&) = delete;
        ~TClosing() { Queue_.Close(); }

    private:
        THandOff& Queue_;
    };

private:
    const std::size_t Capacity_;
    std::mutex Mutex_;
    std::condition_variable_any Changed_;
    std::deque<T> Items_;
    bool Closed_ = false;
};

} // namespace lisvert
