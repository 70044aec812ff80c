# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One msaa.exe for a whole test run (msaa serve): a Windows process started
# for every question would take most of a test's time.
import queue
import subprocess
import threading
import time


class Msaa:
    """msaa('tree', TITLE) asks one question and returns (exit code, output);
    no answer within twice `wait` seconds, or msaa.exe gone, raises `failure`."""

    def __init__(self, msaa_exe, wait, failure):
        self.wait = wait
        self.failure = failure
        self.process = subprocess.Popen(['wine', msaa_exe, 'serve'], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line.decode('utf-8', 'replace').rstrip('\n'))
        self.lines.put(None)

    def __call__(self, *args):
        self.process.stdin.write(('\t'.join(map(str, args)) + '\n').encode('utf-8'))
        self.process.stdin.flush()
        out = []
        deadline = time.monotonic() + 2 * self.wait
        while True:
            try:
                line = self.lines.get(timeout=max(0.1, deadline - time.monotonic()))
            except queue.Empty:
                raise self.failure(f'msaa {args[0]} gave no answer: ' + '\n'.join(out))
            if line is None:
                raise self.failure('msaa ended: ' + '\n'.join(out))
            if line.startswith('end '):
                return int(line[4:]), '\n'.join(out)
            out.append(line)
