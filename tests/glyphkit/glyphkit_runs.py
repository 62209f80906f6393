"""What the glyphkit test files share: running glyphkit, and whole files."""
import subprocess


def glyphkit_runner(glyphkit):
    """run(*args, check=True): glyphkit with the arguments, its output
    captured; a failure raises unless check is False."""
    def run(*args, check=True):
        result = subprocess.run([glyphkit, *args], capture_output=True, text=True)
        if check and result.returncode != 0:
            raise AssertionError(f"glyphkit {' '.join(args)}: {result.returncode} {result.stderr}")
        return result
    return run


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)
