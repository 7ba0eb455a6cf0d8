/* QEMU's mps2-an386: a Cortex-M4 with 4 MiB of flash at 0 and 4 MiB of RAM
   at 0x20000000. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    RAM (rwx)  : ORIGIN = 0x20000000, LENGTH = 4M
}
INCLUDE board.ld
