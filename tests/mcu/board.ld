/* The sections of a board program, for a board script that first defines
   the memory regions FLASH and RAM and includes this one. Code and
   read-only data stay in flash; initialised data is copied from flash to
   RAM at reset and the rest of RAM is zeroed (startup.cpp). */
ENTRY(intfloat_reset)

SECTIONS
{
    .text :
    {
        KEEP(*(.vectors))   /* the core reads the table at address 0 */
        *(.text .text.*)
        *(.rodata .rodata.*)
        . = ALIGN(4);
    } >FLASH

    .ARM.exidx : { *(.ARM.exidx*) } >FLASH

    .init_array :
    {
        intfloat_init_array_start = .;
        KEEP(*(SORT(.init_array.*)))
        KEEP(*(.init_array))
        intfloat_init_array_end = .;
    } >FLASH

    .data : ALIGN(4)
    {
        intfloat_data_start = .;
        *(.data .data.*)
        . = ALIGN(4);
        intfloat_data_end = .;
    } >RAM AT>FLASH
    intfloat_data_load = LOADADDR(.data);

    .bss (NOLOAD) : ALIGN(4)
    {
        intfloat_bss_start = .;
        *(.bss .bss.* COMMON)
        . = ALIGN(4);
        intfloat_bss_end = .;
    } >RAM

    intfloat_stack_top = ORIGIN(RAM) + LENGTH(RAM);
    /* The stack grows down from the top of RAM towards the data. */
    ASSERT(intfloat_stack_top - intfloat_bss_end >= 4096, "less than 4 KiB left for the stack")
}
