"""Runs `drive` as a child process, for the soak and benchmark scripts."""

import json
import os
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SHIPPED_SETTINGS = json.loads((ROOT / "assets/service/settings.json").read_text())
MINI_GAMES = SHIPPED_SETTINGS.get("miniGameOrder", "PopIt").split(",")


class Failure(Exception):
    pass


def program(name, preset=None):
    return ROOT / "build" / (preset or os.environ.get("PRESET", "release")) / name


def only_level(name):
    """Settings under which every level after the tutorial is this one."""
    return {"levelOrderType2Enabled": True, "levelOrderType2Order": name}


class Drive:
    """One run of the game. As a context manager it fails on an uncaught error or an unclean exit."""

    def __init__(self, seed=1, settings=None, data_dir=None, options=(), preset=None):
        self._log = tempfile.TemporaryFile("w+", errors="replace")
        self._settings = tempfile.NamedTemporaryFile("w", suffix=".json")
        json.dump({**SHIPPED_SETTINGS, **(settings or {})}, self._settings)
        self._settings.flush()
        command = [program("drive", preset), "--seed", str(seed), "--settings", self._settings.name, *options]
        if data_dir:
            command += ["--data-dir", data_dir]
        # A game that spins is stopped by its CPU time, which a busy machine does not stretch.
        self.process = subprocess.Popen(["prlimit", "--cpu=3000", *command], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self._log, text=True)

    def send(self, *commands):
        self.process.stdin.write("".join(command + "\n" for command in commands))
        self.process.stdin.flush()

    def __call__(self, *commands):
        """Gives the answer to the last command."""
        for command in commands:
            self.send(command)
            line = self.process.stdout.readline()
            if not line:
                raise Failure(f"the game died ({self.process.wait()}) at `{command}`\n{self.log()[-3000:]}")
            answer = json.loads(line)
            if not answer["ok"]:
                raise Failure(f"`{command}`: {answer['error']}\n{self.exceptions()}")
        return answer

    def log(self):
        self._log.seek(0)
        return self._log.read()

    def exceptions(self):
        return "\n".join(sorted({line for line in self.log().splitlines() if line.startswith("exception:")}))

    def megabytes(self):
        status = pathlib.Path(f"/proc/{self.process.pid}/status").read_text()
        return int(status.split("VmRSS:")[1].split()[0]) / 1024

    def kill(self):
        self.process.kill()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, error_type, *_):
        if error_type:
            return self.kill()
        self.process.stdin.close()
        if self.process.wait() != 0:
            raise Failure(f"the game exited with {self.process.returncode}\n{self.log()[-3000:]}")
        if self.exceptions():
            raise Failure(self.exceptions())
